// The race's records, its lazy opponents, the finish rule, the ranking and the race analytics.
#include "BeeMeta/BeeMetaManager.h"

#include <algorithm>
#include <cmath>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "BeeMeta/LevelTimeMedian.h"
#include "BeeMeta/NicknameLists.h"
#include "BeeMeta/RecordJson.h"
#include "BeeMeta/WidthCompensation.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/PlayerIcons.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Keeps one race and one player record in process-wide state and mirrors them into the settings
// under keys of the current language. PrepareMetaData creates four opponents, each with the
// elapsed second at which it solves its next level. No timer moves them: a view's poll reaches
// AdvanceOpponents, which replays the levels that fell due since the last one. OnLevelSolved moves
// the player, SortPlayers assigns places, FinishRule decides the end, NoteIfDecided announces it
// and EndMetaRace clears the race. Loaded must come before the records are used, as it initializes
// once and rereads them after a language change.
constexpr int kDefaultLevelsCount = 5;
constexpr int kDefaultTimerMinutes = 840;
constexpr int kDefaultIntermediateSeconds = 10;
constexpr int kDefaultOfferShowInterval = 15;
constexpr float kDefaultSlowLow = 0.25f;
constexpr float kDefaultSlowHigh = 0.7f;
constexpr float kDefaultFastLow = 0.6f;
constexpr float kDefaultFastHigh = 1.4f;
constexpr int kOpponents = 4;

struct BeeMetaState {
  bool initialized = false;
  // The language whose keys the records in memory were read from.
  std::string language;
  std::optional<BeePlayerData> playerData;
  std::optional<MetaData> metaData;
  int levelToReach = kDefaultLevelsCount;
  float raceTimeSeconds = kDefaultTimerMinutes * 60.0f;
  bool isFinishDialogShowed = false;
  // The start of the race whose decision was announced.
  std::optional<lang::DateTime> announcedRace;
  engine::Event<> onMetaPrepared;
  engine::Event<> onLevelReached;
  engine::Event<> onRaceFinished;
  engine::Event<> onRaceDataCleared;
  std::vector<engine::Subscription> listeners;
};

// Plain access that loads nothing. The event accessors use it, so subscribing does not read the
// records.
BeeMetaState& State() {
  return engine::Process::Current().State<BeeMetaState>();
}

engine::Settings& Store() {
  return engine::Settings::Current();
}

// The code is appended without a separator: "bee_meta_data" with the code "en" gives
// "bee_meta_dataen". Each language therefore has its own race and player.
std::string Key(std::string_view base) {
  return std::string(base) + engine::Localization::CurrentLanguageCode();
}

std::optional<nlohmann::json> ReadStored(std::string_view base, std::string_view what) {
  return RecordJson::ReadStoredObject(Key(base), what);
}

void LoadRecords() {
  BeeMetaState& state = State();
  state.language = engine::Localization::CurrentLanguageCode();
  // Both are emptied first, so a language without stored records does not keep the race of the
  // previous one.
  state.playerData.reset();
  state.metaData.reset();
  if (std::optional<nlohmann::json> player = ReadStored(BeeMetaManager::PlayerDataKey, "bee race player")) {
    state.playerData = BeePlayerData::FromJson(*player);
  }
  if (std::optional<nlohmann::json> race = ReadStored(BeeMetaManager::MetaDataKey, "bee race")) {
    state.metaData = MetaData::FromJsonText(race->dump());
  }
}

// The records of the current language in memory, the listeners installed.
BeeMetaState& Loaded() {
  BeeMetaState& state = State();
  if (!state.initialized) {
    BeeMetaManager::Initialize();
  } else if (state.language != engine::Localization::CurrentLanguageCode()) {
    LoadRecords();
  }
  return state;
}

// A fresh player record when there is none; it is first stored by the next save of the player.
void EnsurePlayerRecord() {
  BeeMetaState& state = Loaded();
  if (!state.playerData) {
    state.playerData = BeePlayerData(0, DataManager::GetPlayerInfo(), 0, 0, true);
  }
}

float RemoteReal(std::string_view key) {
  return RCManager::GetFloat(key);
}

// The speed bounds of opponent `index` (0 slowest, 3 fastest) between the slow and the fast remote pair.
std::pair<float, float> Bounds(int index, float slowLow, float slowHigh, float fastLow, float fastHigh) {
  // Index 1 gives t = 1/3, so the default pairs 0.25..0.7 and 0.6..1.4 yield about 0.37..0.93.
  const float t = std::clamp(static_cast<float>(index) / 3.0f, 0.0f, 1.0f);
  return {slowLow + t * (fastLow - slowLow), slowHigh + t * (fastHigh - slowHigh)};
}

// A speed divides the median level time, so zero, negative or non-finite bounds would give a level
// time that is endless or meaningless.
bool UsableBounds(float low, float high) {
  return std::isfinite(low) && std::isfinite(high) && low > 0 && high > 0;
}

// Bounds that give a positive, finite speed: the given ones, or the defaults of that opponent with a warning.
std::pair<float, float> SafeBounds(int index, float low, float high) {
  if (UsableBounds(low, high)) {
    return {low, high};
  }
  Debugging::Console::LogWarning("Bee race speed bounds " + std::to_string(low) + ".." +
                                 std::to_string(high) +
                                 " give no positive pace; the default bounds are used");
  // Taken by index, so an opponent that falls back keeps its rank among the speeds: index 0 gets
  // 0.25..0.7, index 3 gets 0.6..1.4.
  return Bounds(index, kDefaultSlowLow, kDefaultSlowHigh, kDefaultFastLow, kDefaultFastHigh);
}

// New opponents have the IDs 1 to 4, which map to 0 to 3; any other ID in a stored record is
// clamped into that range. The position in the list would not do, because SortPlayers reorders it.
int OpponentIndex(const FakePlayerData& opponent) {
  return std::clamp(opponent.ID - 1, 0, kOpponents - 1);
}

void SendRaceEvent(std::string_view name, AnalyticParameters parameters) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(name, parameters, true);
}

// A race is decided when the player reaches the goal, when the time has run out, or when three
// opponents are at the goal. It reads the state as it stands, so callers go through Loaded first.
bool FinishRule() {
  const BeeMetaState& state = State();
  if (state.playerData && state.playerData->LevelsFinished >= state.levelToReach) {
    return true;
  }
  if (!state.metaData) {
    return false;
  }
  if ((Syncer::ServerNow() - state.metaData->StartTime).TotalSeconds() > state.raceTimeSeconds) {
    return true;
  }
  const auto atGoal =
      std::count_if(state.metaData->FakePlayers.begin(), state.metaData->FakePlayers.end(),
                    [&](const FakePlayerData& p) { return p.LevelsFinished >= state.levelToReach; });
  // The player is still short of the goal here, so with three opponents there the best place left
  // is the fourth.
  return atGoal > 2;
}

}  // namespace

void BeeMetaManager::Initialize() {
  BeeMetaState& state = State();
  if (state.initialized) {
    return;
  }
  // Set before the rest, so a call that reaches Loaded during this setup does not start it again.
  state.initialized = true;
  state.listeners.push_back(GameDialog::OnLevelSolvedEvent().Subscribe([] { OnLevelSolved(); }));
  state.listeners.push_back(
      EndGameDialog::OnEndGameShowProcessed().Subscribe([](std::string packId, int words) {
        Loaded();
        Store().SetString(Key(CachedPackIdKey), packId);
        Store().SetInt(Key(CachedWordsCountKey), words);
      }));
  state.listeners.push_back(DataManager::PlayerInfoChanged().Subscribe([] {
    BeeMetaState& loaded = Loaded();
    // Without a record there is nothing to update; EnsurePlayerRecord takes the current info when
    // it creates one.
    if (loaded.playerData) {
      loaded.playerData->PlayerInfo = DataManager::GetPlayerInfo();
      SavePlayerData();
    }
  }));
  LoadRecords();
  const int levels = RCManager::GetInt(RCManager::BEE_RACE_LEVELS_COUNT, kDefaultLevelsCount);
  if (levels <= 0) {
    Debugging::Console::LogWarning("Bee race levels count " + std::to_string(levels) + " is not positive; " +
                                   std::to_string(kDefaultLevelsCount) + " is used");
  }
  // A goal of 0 would decide every race at its start, as 0 finished levels already reach it.
  state.levelToReach = levels > 0 ? levels : kDefaultLevelsCount;
  state.raceTimeSeconds =
      static_cast<float>(RCManager::GetInt(RCManager::BEE_RACE_TIMER_MINUTES, kDefaultTimerMinutes)) * 60.0f;
}

bool BeeMetaManager::CheckRacePossibility() {
  // With 9 as the last available number, a start level of 10 is met: 9 + 1 >= 10.
  return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 >= DataManager::BeeRaceStartLevel();
}

// Asks the settings, while IsMetaPrepared asks memory. A stored record that could not be read
// counts as started but not as prepared, and BeeMeta then prepares a new race that overwrites it.
bool BeeMetaManager::MetaStarted() {
  Loaded();
  return Store().HasKey(Key(MetaDataKey));
}

bool BeeMetaManager::IsMetaPrepared() {
  return Loaded().metaData.has_value();
}

engine::Routine BeeMetaManager::PrepareMetaData() {
  EnsurePlayerRecord();
  NicknameLists names;
  co_await names.Load();
  BeeMetaState& state = Loaded();
  // Repeated after the wait: if the language changed meanwhile, Loaded has reread the records and
  // there may be no player among them.
  EnsurePlayerRecord();
  const auto [slowLow, slowHigh, fastLow, fastHigh] = std::tuple{
      RemoteReal(RCManager::BEE_RACE_SLOW_PLAYER_LOW), RemoteReal(RCManager::BEE_RACE_SLOW_PLAYER_HIGH),
      RemoteReal(RCManager::BEE_RACE_FAST_PLAYER_LOW), RemoteReal(RCManager::BEE_RACE_FAST_PLAYER_HIGH)};
  const PlayerIcons& icons = PlayerIcons::Instance();
  const float median = TimeMedian();
  ::MetaData race;
  for (int i = 0; i < kOpponents; ++i) {
    std::string name = names.Take(i + 1);
    const int symbol = engine::Random::Range(0, static_cast<int>(icons.Symbols.size()));
    const int background = engine::Random::Range(0, static_cast<int>(icons.Backgrounds.size()));
    const auto [wantedLow, wantedHigh] = Bounds(i, slowLow, slowHigh, fastLow, fastHigh);
    // The remote speeds are read without a default, so an unusable pair is replaced here.
    const auto [low, high] = SafeBounds(i, wantedLow, wantedHigh);
    const float r = engine::Random::Range(low, high);
    // With a median of 60 seconds, a drawn speed of 0.5 puts the first level at 120 seconds and
    // 1.25 puts it at 48. The bounds are stored too, because each later level draws a new speed
    // from them.
    race.FakePlayers.emplace_back(i + 1, PlayerInfo(std::move(name), symbol, background), low, high,
                                  median / r);
  }
  // Taken after the names have loaded, so the wait does not count as race time.
  race.StartTime = Syncer::ServerNow();
  state.metaData = std::move(race);
  // Saved before the event below, since its handlers ask MetaStarted, which looks for the stored
  // key.
  SaveData();
  SendRaceEvent("bee_race_started", {{"session_uuid", DataManager::GameSessionID()},
                                     {"race_index", DataManager::BeeRacePlayed()}});
  DataManager::SetBeeRacePlayed(DataManager::BeeRacePlayed() + 1);
  state.isFinishDialogShowed = false;
  state.onMetaPrepared.Invoke();
}

// Moves each opponent through every level due by now and leaves saving to the caller. All of them
// are measured against the same elapsed time.
void BeeMetaManager::AdvanceOpponents() {
  BeeMetaState& state = Loaded();
  if (!state.metaData) {
    Debugging::Console::LogWarning("Bee race opponents advanced without a race");
    return;
  }
  const double elapsed = ElapsedTime();
  const float median = TimeMedian();
  // A negative remote value counts as no pause between levels.
  const int intermediate = std::max(0, IntermediateScreenSeconds());
  for (FakePlayerData& opponent : state.metaData->FakePlayers) {
    // With a median of 60, a speed of 1 and a pause of 10, levels fall due at 60, 130 and 200
    // seconds. A poll at 150 solves two and leaves 200 as the next; the goal also ends the loop,
    // however late the poll.
    while (elapsed > opponent.TimeToReachLevel && opponent.LevelsFinished < state.levelToReach) {
      opponent.LevelsFinished += 1;
      // This is the time of the poll, not the time the level was due: in the example both levels
      // record 150.
      opponent.TimeElapsed = static_cast<float>(elapsed);
      if (opponent.LevelsFinished == state.levelToReach) {
        Debugging::Console::LogWarning("Oppo finished!");
        SendRaceEvent("bee_race_oppo_finished",
                      {{"session_uuid", DataManager::GameSessionID()},
                       {"participating_duration", static_cast<double>(opponent.TimeElapsed)},
                       {"race_index", DataManager::BeeRacePlayed()}});
      } else {
        const auto [low, high] =
            SafeBounds(OpponentIndex(opponent), opponent.LowBoarder, opponent.HighBoarder);
        // The bounds actually used are written back, so a replaced pair does not cause the warning
        // again at the next level.
        opponent.LowBoarder = low;
        opponent.HighBoarder = high;
        opponent.TimeToReachLevel +=
            median / engine::Random::Range(low, high) + static_cast<float>(intermediate);
      }
    }
  }
}

void BeeMetaManager::LoadPreparedMetaData() {
  AdvanceOpponents();
  SaveData();
  State().onMetaPrepared.Invoke();
  // Announced last, so the views have filled themselves from the prepared race before they hear
  // that it is decided.
  NoteIfDecided();
}

bool BeeMetaManager::FakePlayerLevelReached() {
  BeeMetaState& state = Loaded();
  if (!state.metaData) {
    return false;
  }
  int before = 0;
  for (const FakePlayerData& opponent : state.metaData->FakePlayers) {
    before += opponent.LevelsFinished;
  }
  AdvanceOpponents();
  int after = 0;
  for (const FakePlayerData& opponent : state.metaData->FakePlayers) {
    after += opponent.LevelsFinished;
  }
  // Levels only grow during a catch-up, so equal sums mean that no opponent moved and the save can
  // be skipped.
  if (after != before) {
    SaveData();
  }
  // Runs even when nobody moved, because the time can run out between two levels.
  NoteIfDecided();
  return after != before;
}

void BeeMetaManager::SortPlayers() {
  BeeMetaState& state = Loaded();
  if (!state.metaData || !state.playerData) {
    Debugging::Console::LogWarning("Bee race ranked without a race or a player");
    return;
  }
  std::vector<BeePlayerData> all;
  for (const FakePlayerData& opponent : state.metaData->FakePlayers) {
    all.emplace_back(opponent);
  }
  all.push_back(*state.playerData);
  // More levels come first, then the shorter time: 3 levels at 200 seconds beat 3 at 250, and both
  // beat 2 at 90. On a full tie the player goes ahead, and tied opponents keep their order.
  std::stable_sort(all.begin(), all.end(), [](const BeePlayerData& a, const BeePlayerData& b) {
    if (a.LevelsFinished != b.LevelsFinished) {
      return a.LevelsFinished > b.LevelsFinished;
    }
    if (a.TimeElapsed != b.TimeElapsed) {
      return a.TimeElapsed < b.TimeElapsed;
    }
    return a.IsPlayer && !b.IsPlayer;
  });
  std::vector<FakePlayerData> ranked;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int place = static_cast<int>(i);
    if (all[i].IsPlayer) {
      state.playerData->CurrentPlace = place;
      continue;
    }
    auto match = std::find_if(state.metaData->FakePlayers.begin(), state.metaData->FakePlayers.end(),
                              [&](const FakePlayerData& p) { return p.ID == all[i].ID; });
    if (match == state.metaData->FakePlayers.end()) {
      Debugging::Console::LogError("Player with id " + std::to_string(all[i].ID) + " not found.");
      continue;
    }
    // The place goes into the race's own record, which also holds the speed bounds and the next
    // due time.
    match->CurrentPlace = place;
    ranked.push_back(*match);
  }
  // The opponents are now kept in place order, without the player, whose place may leave a gap in
  // theirs.
  state.metaData->FakePlayers = std::move(ranked);
  // One commit for both: a place that moved changes both records, and they must not be stored apart.
  engine::Settings::Batch batch(Store());
  SaveData();
  SavePlayerData();
}

std::vector<BeePlayerData> BeeMetaManager::GetSortedPlayersList() {
  SortPlayers();
  const BeeMetaState& state = State();
  std::vector<BeePlayerData> list;
  if (state.metaData) {
    for (const FakePlayerData& opponent : state.metaData->FakePlayers) {
      list.emplace_back(opponent);
    }
  }
  if (state.playerData) {
    list.push_back(*state.playerData);
  }
  // The list has the player at the end; the places just assigned put the player between the
  // opponents.
  std::stable_sort(list.begin(), list.end(), [](const BeePlayerData& a, const BeePlayerData& b) {
    return a.CurrentPlace < b.CurrentPlace;
  });
  return list;
}

bool BeeMetaManager::IsFinished() {
  Loaded();
  // Evaluated before the announcement, so a handler that changes the race does not alter the
  // answer given to this caller.
  const bool finished = FinishRule();
  NoteIfDecided();
  return finished;
}

// The start time identifies the race, so each one is announced once. That mark is not stored: a
// race still open after a restart is announced again.
void BeeMetaManager::NoteIfDecided() {
  BeeMetaState& state = State();
  if (!state.metaData || state.announcedRace == state.metaData->StartTime || !FinishRule()) {
    return;
  }
  // Marked before the event, because a handler such as the bee button's asks for the timer, which
  // leads back here and would announce without end.
  state.announcedRace = state.metaData->StartTime;
  state.onRaceFinished.Invoke();
}

double BeeMetaManager::ElapsedTime() {
  const BeeMetaState& state = Loaded();
  if (!state.metaData) {
    Debugging::Console::LogWarning("Bee race elapsed time asked without a race");
    return 0;
  }
  return (Syncer::ServerNow() - state.metaData->StartTime).TotalSeconds();
}

// A race decided early gives 0 although time remains. Asking can also raise the race-finished
// event, through IsFinished.
float BeeMetaManager::TimerTime() {
  if (!MetaStarted() || IsFinished()) {
    return 0;
  }
  // The clock is read again after the finish check and may have passed the limit, hence the floor
  // at 0.
  return std::max(0.0f, State().raceTimeSeconds - static_cast<float>(ElapsedTime()));
}

float BeeMetaManager::TimeMedian() {
  const std::optional<float> median =
      LevelTimeMedian(RCManager::GetString(RCManager::BEE_RACE_WIDTH_COMPENSATION));
  // The floor also applies to a known median: 12 seconds becomes 20, while 45 stays.
  return median ? std::max(MinTimeMedian, *median) : MinTimeMedian;
}

int BeeMetaManager::IntermediateScreenSeconds() {
  return RCManager::GetInt(RCManager::BEE_RACE_INTERMEDIATE_TIME, kDefaultIntermediateSeconds);
}

float BeeMetaManager::GetBoardDimenCompensation(int boardDimen) {
  return WidthCompensation::Factor(RCManager::GetString(RCManager::BEE_RACE_WIDTH_COMPENSATION), boardDimen);
}

int BeeMetaManager::LastOfferShowedGlobalLevel() {
  // Until an offer has been recorded, the show interval itself stands in for the level.
  return Store().GetInt(
      LastOfferShowedGlobalLevelKey,
      RCManager::GetInt(RCManager::BEE_RACE_OFFER_SHOW_INTERVAL, kDefaultOfferShowInterval));
}

void BeeMetaManager::SetLastOfferShowedGlobalLevel(int level) {
  Store().SetInt(LastOfferShowedGlobalLevelKey, level);
}

void BeeMetaManager::EndMetaRace() {
  BeeMetaState& state = Loaded();
  // Deleted before the event, as the button's handler asks MetaStarted to choose its face.
  Store().DeleteKey(Key(MetaDataKey));
  state.metaData.reset();
  if (state.playerData) {
    // Levels left at the goal would make FinishRule decide the next race at once.
    state.playerData->LevelsFinished = 0;
    state.playerData->TimeElapsed = 0;
    SavePlayerData();
  }
  state.onRaceDataCleared.Invoke();
}

void BeeMetaManager::SavePlayerData() {
  const BeeMetaState& state = Loaded();
  if (state.playerData) {
    Store().SetString(Key(PlayerDataKey), state.playerData->ToJson().dump());
  }
}

// The player record is created if there is none, so the writes below have a target.
void BeeMetaManager::SetPlayerProgress(int levelsFinished, float timeElapsed) {
  EnsurePlayerRecord();
  State().playerData->LevelsFinished = levelsFinished;
  State().playerData->TimeElapsed = timeElapsed;
}

void BeeMetaManager::SavePlayerData(const PlayerInfo& info) {
  EnsurePlayerRecord();
  State().playerData->PlayerInfo = info;
  SavePlayerData();
}

void BeeMetaManager::SaveData() {
  const BeeMetaState& state = Loaded();
  if (state.metaData) {
    Store().SetString(Key(MetaDataKey), state.metaData->ToJson().dump());
  }
}

std::pair<std::string, int> BeeMetaManager::GetCachedEndLevelData() {
  Loaded();
  return {Store().GetString(Key(CachedPackIdKey)), Store().GetInt(Key(CachedWordsCountKey))};
}

bool BeeMetaManager::IsFinishDialogShowed() {
  return State().isFinishDialogShowed;
}

void BeeMetaManager::SetIsFinishDialogShowed(bool showed) {
  State().isFinishDialogShowed = showed;
}

int BeeMetaManager::LevelToReach() {
  return Loaded().levelToReach;
}

float BeeMetaManager::RaceTimeSeconds() {
  return Loaded().raceTimeSeconds;
}

const std::optional<BeePlayerData>& BeeMetaManager::PlayerData() {
  return Loaded().playerData;
}

const std::optional<::MetaData>& BeeMetaManager::MetaData() {
  return Loaded().metaData;
}

engine::Event<>& BeeMetaManager::OnMetaPrepared() {
  return State().onMetaPrepared;
}

engine::Event<>& BeeMetaManager::OnLevelReached() {
  return State().onLevelReached;
}

engine::Event<>& BeeMetaManager::OnRaceFinishedEvent() {
  return State().onRaceFinished;
}

engine::Event<>& BeeMetaManager::OnRaceDataCleared() {
  return State().onRaceDataCleared;
}

void BeeMetaManager::OnLevelSolved() {
  BeeMetaState& state = Loaded();
  // A decided race takes no more levels, so a lost race cannot turn into a win before it is closed.
  if (!MetaStarted() || !CheckRacePossibility() || FinishRule()) {
    return;
  }
  EnsurePlayerRecord();
  state.playerData->LevelsFinished += 1;
  state.playerData->TimeElapsed = static_cast<float>(ElapsedTime());
  SavePlayerData();
  // True once per race: FinishRule stops further levels after the goal is reached.
  if (state.playerData->LevelsFinished == state.levelToReach) {
    SendRaceEvent("bee_race_finished",
                  {{"session_uuid", DataManager::GameSessionID()},
                   {"place", state.playerData->CurrentPlace},
                   {"participating_duration", static_cast<double>(state.playerData->TimeElapsed)},
                   {"race_index", DataManager::BeeRacePlayed()}});
  }
  // This lets the road rank again with the saved progress. A win is not announced here; the next
  // poll that calls NoteIfDecided does that.
  state.onLevelReached.Invoke();
}
