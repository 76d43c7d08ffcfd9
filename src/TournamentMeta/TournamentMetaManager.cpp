// The tournament's schedule, the stars of found words, its end inside the remaining-time reading, the cached
// results and their rewards.
#include "TournamentMeta/TournamentMetaManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "BeeMeta/RecordJson.h"
#include "BeeMeta/RemoteText.h"
#include "TournamentMeta/TournamentMetaState.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"
#include "shell/pack/PacksDataManager.h"

namespace Tournament {

// Holds the tournament's rules: when one runs, who takes part, when it ends and what a place
// earns. The schedule comes from remote settings and the server clock, while a joined tournament
// lives in stored player and tournament records mirrored in one per-process State. Found words
// earn level stars and join the player. Reading the remaining time past the finish ends the
// tournament: the bots are advanced, the place is cached under the start day and the records are
// cleared. Cached places wait until RemoveRewardedDataFromCache drops them and raises the rewarded
// event.
State& Raw() {
  return engine::Process::Current().State<State>();
}

// Initialises on first use, so callers can count on the stored records having been read.
// Initialize itself uses Raw, as it is what does the loading.
State& Loaded() {
  State& state = Raw();
  if (!state.initialized) {
    TournamentMetaManager::Initialize();
  }
  return state;
}

// Stops NaN and infinity from remote settings before they reach later arithmetic, where they would
// spread.
float FiniteReal(std::string_view key, float fallback) {
  const float value = RCManager::GetFloat(key);
  if (std::isfinite(value)) {
    return value;
  }
  Debugging::Console::LogWarning("Tournament value " + std::string(key) + " is not finite; " +
                                 std::to_string(fallback) + " is used");
  return fallback;
}

void SendEvent(std::string_view name, AnalyticParameters parameters) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(name, parameters, true);
}

}  // namespace Tournament

namespace {

using Tournament::Loaded;

constexpr int kDefaultTimerDays = 2;
constexpr std::string_view kDefaultWeekDays = "sun,tue,thu,sat";
constexpr std::string_view kDefaultRewards = "1000,500,250,150,100,50";
// A just-finished tournament stays the current one this long after its finish.
constexpr double kCurrentMarginHours = 3;
// Days looked back for the current tournament's start.
constexpr int kLookBackDays = 5;

engine::Settings& Store() {
  return engine::Settings::Current();
}

// Accepts 1 to 365 days; anything else, such as 0 or 400, becomes the default of 2.
int TimerDays() {
  const int days = RCManager::GetInt(RCManager::TRNM_TIMER_DAYS, kDefaultTimerDays);
  if (days >= 1 && days <= 365) {
    return days;
  }
  Debugging::Console::LogWarning("Tournament length " + std::to_string(days) + " days is out of range; " +
                                 std::to_string(kDefaultTimerDays) + " is used");
  return kDefaultTimerDays;
}

// Listed compares this number with DayOfWeek cast to int, so the order of the names must follow
// that enum.
std::optional<int> WeekDayNumber(std::string_view name) {
  static constexpr std::string_view kNames[] = {"sun", "mon", "tue", "wen", "thu", "fri", "sat"};
  for (int day = 0; day < 7; ++day) {
    if (name == kNames[day]) {
      return day;
    }
  }
  return std::nullopt;
}

// "Sun,TUE,xyz" gives 0 and 2, with a warning for xyz when logSkipped is set. Letters are lowered
// by plain ASCII arithmetic, so the device's locale has no effect. Repeated days are kept, which
// does not matter to Listed, as it only tests membership.
std::vector<int> ParseWeekDays(std::string_view text, bool logSkipped) {
  std::vector<int> days;
  for (std::string_view piece : RemoteText::Split(text, ',')) {
    std::string entry(RemoteText::Trim(piece));
    std::transform(entry.begin(), entry.end(), entry.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (const std::optional<int> day = WeekDayNumber(entry)) {
      days.push_back(*day);
    } else if (logSkipped && !entry.empty()) {
      Debugging::Console::LogWarning("Tournament week day '" + entry + "' is unknown and skipped");
    }
  }
  return days;
}

bool Listed(const std::vector<int>& days, lang::DateTime date) {
  return std::find(days.begin(), days.end(), static_cast<int>(date.DayOfWeek())) != days.end();
}

// Writes an object from start day to place, so day 120 with place 3 is stored as "120": 3. JSON
// keys are text, which is why ReadResults parses them back to numbers.
void SaveResults() {
  const Tournament::State& state = Loaded();
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [day, place] : state.cachedResults) {
    json[std::to_string(day)] = place;
  }
  Store().SetString(TournamentMetaManager::CachedResultsKey, json.dump());
}

// The stored results in their stored order; a text that cannot be read is kept aside and reads as none.
TournamentResults ReadResults() {
  const std::string key(TournamentMetaManager::CachedResultsKey);
  TournamentResults results;
  if (!Store().HasKey(key)) {
    return results;
  }
  const std::string text = Store().GetString(key);
  std::string error;
  // Parsed as ordered JSON because a plain object would sort its keys as text, putting "100"
  // before "99".
  const std::optional<nlohmann::ordered_json> json = engine::ParseOrderedJson(text, &error);
  if (!json || !json->is_object()) {
    // The text is handed over before the key is deleted, since afterwards the store no longer has
    // it.
    UnreadableText::Keep(key, text, "tournament results", json ? "not a JSON object" : error);
    Store().DeleteKey(key);
    return results;
  }
  for (auto it = json->begin(); it != json->end(); ++it) {
    const std::optional<int> day = RemoteText::Int(it.key());
    // One bad entry is skipped by itself and the others still load.
    if (day && it->is_number_integer()) {
      results.emplace_back(*day, it->get<int>());
    } else {
      Debugging::Console::LogWarning("Tournament result '" + it.key() + "' is unreadable and skipped");
    }
  }
  return results;
}

void LoadRecords(Tournament::State& state) {
  // Cleared first, so a record that is absent or unreadable leaves an empty value rather than an
  // old one.
  state.playerData.reset();
  state.metaData.reset();
  if (auto player = RecordJson::ReadStoredObject(std::string(TournamentMetaManager::PlayerDataKey),
                                                 "tournament player")) {
    state.playerData = TournamentPlayerData::FromJson(*player);
  }
  if (auto record =
          RecordJson::ReadStoredObject(std::string(TournamentMetaManager::MetaDataKey), "tournament")) {
    state.metaData = TournamentMetaData::FromJson(*record);
  }
  state.cachedResults = ReadResults();
}

// The stored day of a shown offer or leaderboard against the current tournament's start day.
bool ShownForCurrent(std::string_view key) {
  // The default -1 matches no day of the year, so a key that was never set reads as not shown.
  return Store().GetInt(key, -1) == TournamentMetaManager::RunningTournamentStartDateTime().DayOfYear();
}

void SetShownForCurrent(std::string_view key, bool shown) {
  Store().SetInt(key, shown ? TournamentMetaManager::RunningTournamentStartDateTime().DayOfYear() : -1);
}

}  // namespace

void TournamentMetaManager::Initialize() {
  Tournament::State& state = Tournament::Raw();
  if (state.initialized) {
    return;
  }
  // Set before the work below, so a call to Loaded made along the way returns the state instead of
  // starting this again.
  state.initialized = true;
  state.listeners.push_back(
      GameDialog::OnLevelWordSubmitted().Subscribe([](engine::Vector2 at) { OnLevelWordSubmitted(at); }));
  // Keeps the profile inside the stored player record in step with the player's current one.
  // Without a joined player there is nothing to update.
  state.listeners.push_back(DataManager::PlayerInfoChanged().Subscribe([] {
    Tournament::State& loaded = Loaded();
    if (loaded.playerData) {
      loaded.playerData->PlayerInfo = DataManager::GetPlayerInfo();
      SavePlayerData();
    }
  }));
  LoadRecords(state);
}

std::vector<int> TournamentMetaManager::WeekDays() {
  const std::string text = RCManager::GetString(RCManager::TRNM_WEEK_DAYS);
  std::vector<int> days = ParseWeekDays(text, true);
  // A blank setting is left as an empty list, so no day can start a tournament. Text that names no
  // known day is treated as a mistake and replaced by the default days.
  if (days.empty() && !RemoteText::Trim(text).empty()) {
    Debugging::Console::LogWarning("Tournament week days '" + text +
                                   "' name no day; the default days are used");
    days = ParseWeekDays(kDefaultWeekDays, false);
  }
  return days;
}

// Walks back from today and takes the newest listed day whose end plus margin is still ahead. With
// only "sun" listed and 2 days' length, Sunday stays current until Tuesday 03:00. If Tuesday is
// listed too, it wins as soon as the device's date reaches it.
lang::DateTime TournamentMetaManager::RunningTournamentStartDateTime() {
  const std::vector<int> days = WeekDays();
  const lang::DateTime today = engine::Time::Now().Date();
  const lang::DateTime now = Syncer::ServerNow();
  const int length = TimerDays();
  for (int n = 0; n >= -kLookBackDays; --n) {
    const lang::DateTime day = today.AddDays(n);
    // Compared as plain values: the day is on the device's calendar, the reading on the server clock.
    if (Listed(days, day) && day.AddDays(length).AddHours(kCurrentMarginHours) > now) {
      return day;
    }
  }
  // Stands for no current tournament. The finish computed from it lies far in the past, so
  // comparisons with the present treat it as over.
  return lang::DateTime::MinValue();
}

lang::DateTime TournamentMetaManager::RunningTournamentFinishDateTime() {
  return RunningTournamentStartDateTime().AddDays(TimerDays());
}

// Turns negative during the margin after the finish: one hour past it the value is -3600.
float TournamentMetaManager::RunningTournamentTimerSeconds() {
  return static_cast<float>((RunningTournamentFinishDateTime() - Syncer::ServerNow()).TotalSeconds());
}

bool TournamentMetaManager::IsRunning() {
  const std::vector<int> days = WeekDays();
  const lang::DateTime today = Syncer::ServerToday();
  const lang::DateTime now = Syncer::ServerNow();
  for (int n = 0; n >= -kLookBackDays; --n) {
    // The margin does not count here. For up to three hours after the finish the start day is
    // still reported as current, yet this returns false.
    if (Listed(days, today.AddDays(n)) && RunningTournamentFinishDateTime() > now) {
      return true;
    }
  }
  return false;
}

// With a start level of 10, a last available number of 8 is locked, as 9 < 10, and 9 is open.
bool TournamentMetaManager::IsTournamentLocked() {
  return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 < DataManager::TournamentStartLevel();
}

// A player who has joined keeps access even after the schedule stops running the tournament, until
// the stored player record is deleted.
bool TournamentMetaManager::CheckTournamentPossibility() {
  return (!IsTournamentLocked() && IsRunning()) || MetaStarted();
}

// An unclaimed result keeps the button visible after the tournament itself is over.
bool TournamentMetaManager::NeedToShowButton() {
  return CheckTournamentPossibility() || HasTournamentResultToReward();
}

// Answers from the store, not from memory, so ClearTournamentData must delete the keys as well as
// reset the records.
bool TournamentMetaManager::MetaStarted() {
  Loaded();
  return Store().HasKey(PlayerDataKey);
}

bool TournamentMetaManager::MetaPrepared() {
  Loaded();
  return Store().HasKey(MetaDataKey);
}

// Both records are needed: a player can join, and so have a player record, before any tournament
// record exists.
bool TournamentMetaManager::IsMetaLoaded() {
  const Tournament::State& state = Loaded();
  return state.metaData.has_value() && state.playerData.has_value();
}

double TournamentMetaManager::ElapsedTime() {
  const Tournament::State& state = Loaded();
  if (!state.metaData) {
    Debugging::Console::LogWarning("Tournament elapsed time asked without a tournament");
    return 0;
  }
  return (Syncer::ServerNow() - state.metaData->StartTime).TotalSeconds();
}

// A reading with a side effect: once the finish has passed it ends the tournament and clears both
// records. Callers must check the records again afterwards and not keep references into them.
// Exactly 0 seconds left does not end it yet.
float TournamentMetaManager::TimerTime() {
  const Tournament::State& state = Loaded();
  if (!state.metaData) {
    Debugging::Console::LogWarning("Tournament remaining time asked without a tournament");
    return 0;
  }
  const float left = static_cast<float>((state.metaData->FinishTime - Syncer::ServerNow()).TotalSeconds());
  if (left < 0) {
    EndTournament();
    return 0;
  }
  return left;
}

// Having no tournament counts as finished. Otherwise this goes through TimerTime and can end the
// tournament too.
bool TournamentMetaManager::IsFinished() {
  if (!Loaded().metaData) {
    Debugging::Console::LogWarning("Tournament end asked without a tournament");
    return true;
  }
  return TimerTime() <= 0;
}

int TournamentMetaManager::IntermediateScreenSeconds() {
  return RCManager::GetInt(RCManager::TRNM_INTERMEDIATE_TIME, 20);
}

// Needs a tournament record, which TimerTime checks before calling. The place is settled and saved
// first, then the event reads the record, and only then is the data cleared.
void TournamentMetaManager::EndTournament() {
  Tournament::State& state = Loaded();
  // The bots are caught up to the finish first, so the final place is the standing at the finish rather
  // than at the last view's poll.
  AdvanceBots((state.metaData->FinishTime - state.metaData->StartTime).TotalSeconds());
  // Someone who never joined still gets an entry with zero values, because a place is read from it
  // below.
  if (!state.playerData) {
    state.playerData = TournamentPlayerData(0, DataManager::GetPlayerInfo(), true, 0, 0);
  }
  SortPlayers();
  const int day = state.metaData->StartTime.DayOfYear();
  // Read only after SortPlayers, so that it belongs to the final ranking.
  const int place = state.playerData->CurrentPlace;
  // One place is kept per start day. Ending the same tournament again, for instance after a stop
  // between saving and clearing, overwrites its entry instead of adding a second reward.
  auto cached = std::find_if(state.cachedResults.begin(), state.cachedResults.end(),
                             [day](const auto& result) { return result.first == day; });
  if (cached != state.cachedResults.end()) {
    cached->second = place;
  } else {
    state.cachedResults.emplace_back(day, place);
  }
  SaveResults();
  Tournament::SendEvent(
      "event_finished",
      {{"session_uuid", DataManager::GameSessionID()},
       {"place", place},
       {"participating_duration", (state.metaData->FinishTime - state.metaData->StartTime).TotalSeconds()},
       {"participation_Index", DataManager::TournamentsPlayed()},
       {"event_name", "star_tournament"}});
  ClearTournamentData();
}

bool TournamentMetaManager::HasTournamentResultToReward() {
  return !Loaded().cachedResults.empty();
}

const TournamentResults& TournamentMetaManager::CachedTournamentResults() {
  return Loaded().cachedResults;
}

// Replaces the list in memory only; the store follows at the next SaveResults.
void TournamentMetaManager::SetCachedTournamentResults(TournamentResults results) {
  Loaded().cachedResults = std::move(results);
}

// Places count from 0, and those outside 0 to REWARDED_PLACES - 1 earn nothing. Unreadable entries
// are dropped and later ones move up: "1000,x,250" pays 250 for place 1.
int TournamentMetaManager::GetRewardAmount(int place) {
  if (place < 0 || place >= REWARDED_PLACES) {
    return 0;
  }
  std::vector<int> amounts;
  const std::string text = RCManager::GetString(RCManager::TRNM_REWARD);
  for (std::string_view entry : RemoteText::Split(text, ',')) {
    if (const std::optional<int> amount = RemoteText::Int(entry)) {
      amounts.push_back(*amount);
    } else {
      Debugging::Console::LogWarning("Tournament reward '" + std::string(entry) +
                                     "' is no number and skipped");
    }
  }
  // The list must not stay empty, as size() - 1 below would wrap round.
  if (amounts.empty()) {
    Debugging::Console::LogWarning("Tournament rewards '" + text +
                                   "' hold no amount; the default list is used");
    for (std::string_view entry : RemoteText::Split(kDefaultRewards, ',')) {
      amounts.push_back(*RemoteText::Int(entry));
    }
  }
  // Rewarded places past the end of the list get its last amount: with "1000,500", place 4 earns
  // 500.
  return amounts[std::min<std::size_t>(static_cast<std::size_t>(place), amounts.size() - 1)];
}

// The entry is removed before the event is raised, so listeners asking HasTournamentResultToReward
// see the new state. The event is raised even when the day was not found.
void TournamentMetaManager::RemoveRewardedDataFromCache(int startDay) {
  Tournament::State& state = Loaded();
  auto result = std::find_if(state.cachedResults.begin(), state.cachedResults.end(),
                             [startDay](const auto& entry) { return entry.first == startDay; });
  if (result != state.cachedResults.end()) {
    state.cachedResults.erase(result);
    SaveResults();
  }
  state.onTournamentRewarded.Invoke();
}

bool TournamentMetaManager::IsCurrentTournamentInfoShowed() {
  return ShownForCurrent(OfferShowedKey);
}

// False stores -1, which makes the offer count as not shown again.
void TournamentMetaManager::SetIsCurrentTournamentInfoShowed(bool showed) {
  SetShownForCurrent(OfferShowedKey, showed);
}

bool TournamentMetaManager::IsCurrentTournamentLeaderboardShowed() {
  return ShownForCurrent(LeaderboardShowedKey);
}

void TournamentMetaManager::SetIsCurrentTournamentLeaderboardShowed(bool showed) {
  SetShownForCurrent(LeaderboardShowedKey, showed);
}

// Store and memory are cleared together because MetaStarted and MetaPrepared look at the keys
// while IsMetaLoaded looks at the records.
void TournamentMetaManager::ClearTournamentData() {
  Tournament::State& state = Loaded();
  Store().DeleteKey(MetaDataKey);
  Store().DeleteKey(PlayerDataKey);
  DataManager::ResetStarsCount();
  state.metaData.reset();
  state.playerData.reset();
}

void TournamentMetaManager::AddStarsToPlayersBank(int stars) {
  DataManager::ChangeQuantity(ResourceItem::Star, stars, "CHEATER(DEBUG_PANEL)", false);
}

// Does nothing for a player already in, so stars and place are not reset by a second call.
void TournamentMetaManager::JoinPlayer() {
  Tournament::State& state = Loaded();
  if (!state.playerData) {
    state.playerData = TournamentPlayerData(0, DataManager::GetPlayerInfo(), true, 0, 0);
    SavePlayerData();
  }
}

const std::optional<TournamentPlayerData>& TournamentMetaManager::PlayerData() {
  return Loaded().playerData;
}

const std::optional<::TournamentMetaData>& TournamentMetaManager::TournamentMetaData() {
  return Loaded().metaData;
}

// Uses Raw, so subscribing does not itself load the stored records.
engine::Event<>& TournamentMetaManager::OnMetaPrepared() {
  return Tournament::Raw().onMetaPrepared;
}

engine::Event<>& TournamentMetaManager::OnTournamentRewarded() {
  return Tournament::Raw().onTournamentRewarded;
}

// Runs for each submitted level word and does nothing while no tournament is open to the player.
// The first counted word also joins the player, with an entry saved before the star is given.
void TournamentMetaManager::OnLevelWordSubmitted(engine::Vector2 position) {
  if (!CheckTournamentPossibility()) {
    return;
  }
  Tournament::State& state = Loaded();
  if (!MetaStarted()) {
    state.playerData = TournamentPlayerData(0, DataManager::GetPlayerInfo(), true, 0, 0);
    SavePlayerData();
  }
  // One level star per word, added to the count that the menu and end-of-level widgets check
  // before they schedule banking.
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::LevelStar, 1, position, "level_word_submitted", 0.1f,
                                           2.5f);
}
