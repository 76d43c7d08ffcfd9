// The conversion data handler.
#include "attribution/ConversionDataProvider/ConversionHandlerAppsflyer.h"

#include <exception>
#include <utility>

#include "Analytics/InvariantText.h"
#include "engine/MainThreadQueue.h"
#include "services/AppsFlyer.h"

namespace Orvalle::ConversionDataProvider::Runtime {
namespace {

// Turns conversion texts from the attribution service into proposals for the setter. The public
// callbacks post to the main thread, where the text is compared with the last one held in
// _cachedConversionData, which starts from storage. A text that differs is saved, parsed and
// proposed member by member, and Finish then tells the setter that the round is over. An unchanged
// text just hands the stored media source back to the setter. Media source "unknown" stands in
// when the text is empty, too long or unreadable.
constexpr std::string_view kFirstLaunchMember = "\"is_first_launch\":";

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A missing member and a null member both come back as nullopt, so callers that must tell them
// apart ask contains first.
std::optional<std::string> MemberText(const services::AppsFlyer::CallbackValues& values,
                                      std::string_view name) {
  const auto found = values.find(std::string(name));
  return found != values.end() ? found->second : std::nullopt;
}

}  // namespace

// The cached text is read through the member storage_, since the parameter has been moved from by
// then. This relies on storage_ being declared before _cachedConversionData, and on a storage that
// is not null.
ConversionHandlerAppsflyer::ConversionHandlerAppsflyer(
    std::shared_ptr<ConversionDataSetter> setter, std::shared_ptr<IConversionDataInfoStorageProvider> storage,
    Logger logger, ExceptionLogger exceptionLogger)
    : setter_(std::move(setter)),
      storage_(std::move(storage)),
      logger_(std::move(logger)),
      exceptionLogger_(std::move(exceptionLogger)),
      _cachedConversionData(storage_->AfConversionData()) {}

void ConversionHandlerAppsflyer::OnConversionDataSuccess(std::string conversionData) {
  // shared_from_this keeps the handler alive until the queued work has run, so the handler must be
  // owned by a shared_ptr. The text is moved into the task, which then depends on nothing of the
  // caller's.
  engine::MainThreadQueue::Post([self = shared_from_this(), data = std::move(conversionData)] {
    self->HandleAfConversionDataSuccess(data);
  });
}

void ConversionHandlerAppsflyer::OnConversionDataFailure(std::string error) {
  engine::MainThreadQueue::Post([self = shared_from_this(), error = std::move(error)] {
    self->HandleAfOnConversionDataFailure(error);
  });
}

// A hand-written match of "is_first_launch":\s*(true|false),?\s* that never recurses.
std::string ConversionHandlerAppsflyer::WithoutFirstLaunch(std::string_view conversionData) {
  // Text before copied is already dealt with. For {"is_first_launch":true, "a":1} the member
  // starts at 1 and its value at 19; the value, comma and space move end to 25, which leaves
  // {"a":1}.
  std::string result;
  std::size_t copied = 0;
  std::size_t at = conversionData.find(kFirstLaunchMember);
  while (at != std::string_view::npos) {
    std::size_t end = at + kFirstLaunchMember.size();
    while (end < conversionData.size() && IsWhiteSpace(conversionData[end])) {
      ++end;
    }
    const std::string_view rest = conversionData.substr(end);
    const std::size_t valueLength = rest.starts_with("true") ? 4 : (rest.starts_with("false") ? 5 : 0);
    // Without true or false after it the member stays in the result: copied is not moved, and the
    // search goes on one character later.
    if (valueLength == 0) {
      at = conversionData.find(kFirstLaunchMember, at + 1);
      continue;
    }
    end += valueLength;
    if (end < conversionData.size() && conversionData[end] == ',') {
      ++end;
    }
    while (end < conversionData.size() && IsWhiteSpace(conversionData[end])) {
      ++end;
    }
    result.append(conversionData.substr(copied, at - copied));
    copied = end;
    at = conversionData.find(kFirstLaunchMember, end);
  }
  result.append(conversionData.substr(copied));
  return result;
}

void ConversionHandlerAppsflyer::HandleAfConversionDataSuccess(const std::string& conversionData) {
  services::AppsFlyer::AFLog("onConversionDataSuccess", conversionData);
  try {
    // An empty text never displaces data that is already held; without such data the media source
    // is settled as "unknown".
    if (conversionData.empty()) {
      if (!_cachedConversionData.empty()) {
        return;
      }
      ProposeMediaSource("unknown");
      Finish();
      return;
    }
    // Checked before the text is scanned or parsed. 65536 bytes still pass, 65537 do not, and the
    // cached text stays as it was.
    if (conversionData.size() > LargestConversionData) {
      Log("appsflyer: conversion data of " + std::to_string(conversionData.size()) +
          " bytes is too long to read; read as unknown");
      ProposeMediaSource("unknown");
      Finish();
      return;
    }
    // A start that differs just in true or false for the first launch ends here: nothing is saved
    // or parsed, and Finish is not called.
    if (!_cachedConversionData.empty() &&
        WithoutFirstLaunch(conversionData) == WithoutFirstLaunch(_cachedConversionData)) {
      setter_->CacheMediaSourceSetParams(MediaSourceSetParameters(std::string(OwnerId), _cachedConversionData,
                                                                  storage_->AfMediaSource(), true));
      return;
    }
    HandleNewData(conversionData);
    Finish();
  } catch (const std::exception& failure) {
    if (exceptionLogger_) {
      exceptionLogger_(conversionData, failure);
    }
    // The fallback is for a handler that still holds no conversion text.
    if (_cachedConversionData.empty()) {
      ProposeMediaSource("unknown");
      Finish();
    }
  }
}

void ConversionHandlerAppsflyer::HandleNewData(const std::string& conversionData) {
  // The cache is set before the first proposal because ProposeMediaSource passes it on as the raw
  // data. Text that fails to parse is kept too, so its next arrival counts as unchanged.
  _cachedConversionData = conversionData;
  storage_->SetAfConversionData(conversionData);
  const std::optional<services::AppsFlyer::CallbackValues> values =
      services::AppsFlyer::CallbackStringToDictionary(conversionData);
  if (!values) {
    ProposeMediaSource("unknown");
    return;
  }
  const std::string owner(OwnerId);
  // A null campaign is still proposed, as an absent value whose IsValid is false; a missing one is
  // not proposed at all. Agency and install time follow the same rule.
  if (values->contains(std::string(kCampaignName))) {
    setter_->SetCampaign(CampaignSetParameters(owner, MemberText(*values, kCampaignName), true));
  }
  if (values->contains(std::string(kAgencyName))) {
    setter_->SetAgency(AgencySetParameters(owner, MemberText(*values, kAgencyName), true));
  }
  const std::optional<std::string> status = MemberText(*values, "af_status");
  // Organic status wins over the media source member, and "ORGANIC" or "organic" is proposed in
  // the one spelling "Organic".
  if (status && InvariantText::EqualsIgnoreCase(*status, "Organic")) {
    ProposeMediaSource("Organic");
  } else {
    const std::optional<std::string> mediaSource = MemberText(*values, kMediaSourceName);
    ProposeMediaSource(mediaSource && !mediaSource->empty() ? *mediaSource : "unknown");
  }
  if (values->contains(std::string(kInstallTimeName))) {
    setter_->SetInstallTime(InstallTimeSetParameters(owner, MemberText(*values, kInstallTimeName), true));
  }
}

void ConversionHandlerAppsflyer::HandleAfOnConversionDataFailure(const std::string& error) {
  Log("appsflyer: ConversionDataFailure callback: " + error);
}

void ConversionHandlerAppsflyer::ProposeMediaSource(std::string value) {
  // Stored first, because the value is moved away in the next statement. The unchanged-data branch
  // reads it back in a later run.
  storage_->SetAfMediaSource(value);
  setter_->SetMediaSource(
      MediaSourceSetParameters(std::string(OwnerId), _cachedConversionData, std::move(value), true));
}

void ConversionHandlerAppsflyer::Finish() {
  setter_->OnPropertiesUpdated();
}

void ConversionHandlerAppsflyer::Log(std::string_view message) const {
  if (logger_) {
    logger_(message);
  }
}

}  // namespace Orvalle::ConversionDataProvider::Runtime
