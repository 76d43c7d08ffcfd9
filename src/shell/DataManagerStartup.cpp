// Once-per-run start-up of the player data: the session id, the upgrade of data written by older versions,
// the start count and the day sequence; and the leaderboard day of the daily-score report.
#include <algorithm>
#include <array>
#include <compare>
#include <optional>

#include "shell/DataManager.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Logger.h"
#include "core/QV/DateHelper.h"
#include "core/UnreadableText.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/NumberText.h"
#include "lang/TimeSpan.h"
#include "shell/DataManagerStore.h"
#include "shell/Extentions/DateTimeExtensions.h"
#include "shell/PlayerDataSources.h"

namespace {

// Init stores the session id, upgrades the data when its stored version differs from the running
// one, stores the running version, and then counts the start and updates the day sequence. A flag
// in the process state makes later calls return at once. The order matters, because the upgrade
// works from the start count before this run is added. The score methods stand apart: one stores
// the UTC ticks of a report, the other compares them with the start of the leaderboard day.
constexpr std::string_view kDataVersionKey = "DataVersion";
constexpr std::string_view kScorePublishKey = "ScorePublishUtcTicks";

struct StartupState {
  bool initialized = false;
};

// A dotted version of two to four decimal parts; missing parts count as 0, so "1.5" is "1.5.0".
using Version = std::array<int, 4>;

std::optional<Version> ParseVersion(std::string_view text) {
  Version version{};
  std::size_t parts = 0;
  // The bound is `<=`, so a trailing dot still yields an empty last part and "1.5." is refused, as
  // is empty text.
  for (std::size_t start = 0; start <= text.size(); ++parts) {
    const std::size_t end = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    const std::optional<int> number = lang::NumberText::TryParseInt32(part);
    const bool digitsOnly = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    // The count is tested before the write below, so a fifth part never indexes past the array.
    // The digit test refuses signs and spaces whatever the number parser accepts.
    if (parts == version.size() || !number || !digitsOnly) {
      return std::nullopt;
    }
    version[parts] = *number;
    start = end + 1;
  }
  if (parts < 2) {
    return std::nullopt;
  }
  return version;
}

constexpr Version kVersion146 = {1, 4, 6, 0};
constexpr Version kVersion150 = {1, 5, 0, 0};

void UpgradeFrom(std::string_view stored) {
  std::optional<Version> version = ParseVersion(stored);
  if (!version) {
    // Read as the running version: an unknown past is not upgraded.
    UnreadableText::Keep(kDataVersionKey, stored, "The data version", "it is no dotted version number");
    return;
  }
  // Arrays compare part by part as numbers, so 1.4.10 is newer than 1.4.6 although its text sorts
  // earlier. Data of 1.3.2 takes both steps, 1.4.8 only the second, 1.5.0 neither.
  if (*version < kVersion146) {
    DataManager::UpgradeDataFormatToVer146();
    // Stored after each step, so a start that stops before the next step does not repeat this one.
    DataManager::SetDataVersion("1.4.6");
    Logger::D("Data format upgraded to 1.4.6");
    version = kVersion146;
  }
  if (*version < kVersion150) {
    DataManager::UpgradeDataFormatToVer150();
    DataManager::SetDataVersion("1.5.0");
    Logger::D("Data format upgraded to 1.5.0");
  }
}

}  // namespace

std::string DataManager::DataVersion() {
  return engine::Settings::Current().GetString(kDataVersionKey,
                                               PlayerDataSources::Current().ApplicationVersion());
}

void DataManager::SetDataVersion(std::string_view value) {
  engine::Settings::Current().SetString(kDataVersionKey, value);
}

bool DataManager::Initialized() {
  return engine::Process::Current().State<StartupState>().initialized;
}

void DataManager::Init() {
  StartupState& state = engine::Process::Current().State<StartupState>();
  if (state.initialized) {
    return;
  }
  SetGameSessionID(lang::NumberText::ToString(engine::Time::Now().Ticks()));
  const std::string running = PlayerDataSources::Current().ApplicationVersion();
  // Read before the running version is stored below. With no stored version it equals the running
  // one, so a new player skips the upgrade.
  const std::string stored = DataVersion();
  if (stored != running) {
    AndroidIosFirebaseAnalyticsManager::SetUserProperty("app_version", running);
    if (!stored.empty()) {
      UpgradeFrom(stored);
    }
  }
  SetDataVersion(running);
  SetStartedAmount(StartedAmount() + 1);
  IncreaseDaysPlayedSequenceIfNeed();
  // Set last, so Initialized stays false while the steps above run.
  state.initialized = true;
}

// Integer division rounds down: 7 starts give 3, 1 start gives 0, and 20 starts give 10, cut to 4.
void DataManager::UpgradeDataFormatToVer150() {
  SetDaysPlayedSequence(std::min(StartedAmount() / 2, 4));
}

// With last day 100, today 101 adds one, 103 restarts at 1, and 100 changes nothing. A day before
// the last one also leaves the sequence alone.
void DataManager::IncreaseDaysPlayedSequenceIfNeed() {
  const int today = DateHelper::BorderedDayNumberFrom1970();
  const int last = LastPlayedDay();
  if (today - last > 1) {
    SetDaysPlayedSequence(1);
  } else if (today - last == 1) {
    SetDaysPlayedSequence(DaysPlayedSequence() + 1);
  }
  // Stored in every case, so a second call on the same day finds a difference of 0 and cannot
  // count the day twice.
  SetLastPlayedDay(today);
}

void DataManager::OnRewardedActionPerformed(int coins, std::string_view, std::string_view) {
  ChangeQuantity(ResourceItem::Coin, coins, "promo_banner_reward", false);
}

void DataManager::SaveScorePublishDate() {
  engine::Settings::Current().SetString(kScorePublishKey,
                                        lang::NumberText::ToString(engine::Time::UtcNow().Ticks()));
}

bool DataManager::HasTodayScore() {
  const std::string text = engine::Settings::Current().GetString(kScorePublishKey);
  if (text.empty()) {
    return false;
  }
  // Text that is no tick count reads as 0 ticks, far in the past.
  const std::int64_t ticks = lang::NumberText::TryParseInt64(text).value_or(0);
  // A report made exactly at the reset moment belongs to the new leaderboard day.
  return ticks >= GetResetDateTimeInUtc().Ticks();
}

lang::DateTime DataManager::GetResetDateTimeInUtc() {
  const lang::DateTime now = engine::Time::UtcNow();
  const lang::DateTime reset = Extentions::DateTimeExtensions::StartOfDayUtc(now) + lang::TimeSpan(7, 0, 0);
  // At 05:30 UTC today's 07:00 is still ahead, so one day is taken off and yesterday's 07:00 is
  // returned. At 07:00 sharp today's is used.
  return reset > now ? reset - lang::TimeSpan(1, 0, 0, 0) : reset;
}
