// The install's identity and consent in the service layer.
#include "core/QV/DataManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Console.h"
#include "core/NumbersExtensions.h"
#include "core/QV/DateHelper.h"
#include "core/QV/StringUtils.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/NumberText.h"
#include "lang/TimeSpan.h"

namespace QV {
namespace {

// Keeps the install's id, first-open time and consent answers in engine::Settings and caches
// nothing, so each read sees the latest stored value. The id and the first-open time are created
// when first needed, which means that a getter, even DaysFromFirstOpen, may write. The consent
// getters write nothing and return no value until an answer is stored.
constexpr int kUserIDSuffixLength = 12;

}  // namespace

std::string DataManager::UserID() {
  engine::Settings& settings = engine::Settings::Current();
  std::string id = settings.GetString(UserIDKey);
  if (!id.empty()) {
    return id;
  }
  // A clock before 2010 counts as 0: the random suffix still makes the id unique.
  id = NumbersExtensions::ToNumberSystemString(std::max<std::int64_t>(0, DateHelper::MillisFrom2010()),
                                               UserIDCharsSet) +
       StringUtils::RandomString(UserIDCharsSet, kUserIDSuffixLength);
  // Stored before it is returned, so later calls give the same id.
  settings.SetString(UserIDKey, id);
  return id;
}

void DataManager::SetUserID(std::string_view id) {
  engine::Settings::Current().SetString(UserIDKey, id);
}

void DataManager::InitFirstOpen() {
  engine::Settings& settings = engine::Settings::Current();
  // An existing value is kept even when it cannot be read; FirstOpenTicks deals with that case.
  if (!settings.HasKey(FirstOpenTicksKey)) {
    settings.SetString(FirstOpenTicksKey, lang::NumberText::ToString(engine::Time::Now().Ticks()));
  }
}

std::int64_t DataManager::FirstOpenTicks() {
  engine::Settings& settings = engine::Settings::Current();
  // Makes sure the key exists, so a failed parse below means a damaged value and not a first use.
  InitFirstOpen();
  const std::string text = settings.GetString(FirstOpenTicksKey);
  if (auto ticks = lang::NumberText::TryParseInt64(text)) {
    return *ticks;
  }
  const std::string aside = std::string(FirstOpenTicksKey) + "_unreadable";
  Debugging::Console::LogError("FirstOpenTicks holds \"" + text + "\", which is no tick count; kept under " +
                               aside + " and the first open starts now");
  // The old text is copied before the key is deleted, and the deletion is needed because
  // InitFirstOpen writes just when the key is missing.
  settings.SetString(aside, text);
  settings.DeleteKey(FirstOpenTicksKey);
  InitFirstOpen();
  return lang::NumberText::TryParseInt64(settings.GetString(FirstOpenTicksKey)).value_or(0);
}

int DataManager::DaysFromFirstOpen() {
  // Counts full periods of 24 hours, not calendar days: 23 hours after the first open gives 0, 47
  // hours gives 1.
  return static_cast<int>((engine::Time::Now().Ticks() - FirstOpenTicks()) / lang::TimeSpan::TicksPerDay);
}

std::optional<bool> DataManager::HasGDPRConsent() {
  const engine::Settings& settings = engine::Settings::Current();
  // A missing key means that the question has no answer yet, which callers can tell apart from a
  // refusal.
  if (!settings.HasKey(HasGDPRConsentKey)) {
    return std::nullopt;
  }
  // A stored number other than 1 reads as no consent.
  return settings.GetInt(HasGDPRConsentKey) == 1;
}

void DataManager::SetHasGDPRConsent(bool consent) {
  engine::Settings::Current().SetInt(HasGDPRConsentKey, consent ? 1 : 0);
}

std::optional<ATTiOSConsentStatus> DataManager::ATTConsentStatus() {
  const engine::Settings& settings = engine::Settings::Current();
  if (!settings.HasKey(ATTConsentStatusKey)) {
    return std::nullopt;
  }
  // The status is stored as its number, so the enumerators' values must stay the same for settings
  // already saved.
  return static_cast<ATTiOSConsentStatus>(settings.GetInt(ATTConsentStatusKey));
}

void DataManager::SetATTConsentStatus(ATTiOSConsentStatus status) {
  engine::Settings::Current().SetInt(ATTConsentStatusKey, static_cast<int>(status));
}

}  // namespace QV
