// The tournament's bots: their generation with pace and play sessions, their lazy advance inside the
// sessions, the ranking of the 100 participants and the stored records.
#include <algorithm>
#include <cmath>
#include <string>

#include "Analytics/PlayedLevelsDataManager.h"
#include "BeeMeta/LevelTimeMedian.h"
#include "BeeMeta/NicknameLists.h"
#include "BeeMeta/RemoteText.h"
#include "BeeMeta/WidthCompensation.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "TournamentMeta/TournamentMetaState.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "shell/DataManager.h"
#include "shell/PlayerIcons.h"
#include "shell/pack/PacksDataManager.h"

namespace {

using Tournament::Loaded;

// Simulates the tournament's rivals without running them in real time. PrepareMetaData gives each
// bot a speed range and a list of play sessions, stores the record and announces it. Later
// LoadPreparedMetaData or FakePlayerLevelReached passes the elapsed time to AdvanceBots, which
// replays the levels that have fallen due, and SortPlayers then ranks bots and player together and
// saves both records. All of them work on the one state returned by Loaded(), and listeners of
// onMetaPrepared are called only after that state is filled.
constexpr float kDefaultSlowLow = 0.25f;
constexpr float kDefaultSlowHigh = 0.7f;
constexpr float kDefaultFastLow = 0.6f;
constexpr float kDefaultFastHigh = 1.4f;
constexpr float kDefaultNonlinearity = 3.2f;
constexpr std::pair<int, int> kDefaultSessionsPerDay{1, 3};
constexpr std::pair<int, int> kDefaultSessionLength{10, 30};
// The step of a bot level when the remote pace gives none, so that every catch-up ends.
constexpr float kFallbackStepSeconds = 20;
constexpr int kMinutesPerDay = 1440;

engine::Settings& Store() {
  return engine::Settings::Current();
}

// The speed bounds of bot `index` (0 slowest, 98 fastest): the remote pair raised to the power `k`.
std::pair<float, float> Bounds(int index, float slowLow, float slowHigh, float fastLow, float fastHigh,
                               float k) {
  // Maps the index to 0..1 across the 99 bots. With the defaults, bot 0 gets 0.25^3.2 to 0.7^3.2,
  // about 0.012 to 0.32, and bot 98 gets 0.6^3.2 to 1.4^3.2, about 0.195 to 2.9.
  const float m = std::clamp(static_cast<float>(index) / 98.0f, 0.0f, 1.0f);
  return {std::pow(slowLow + m * (fastLow - slowLow), k), std::pow(slowHigh + m * (fastHigh - slowHigh), k)};
}

// Speeds are divisors of the median time, so zero is refused. The finiteness test also catches the
// NaN that a negative base raised to a fractional power gives.
bool UsableBounds(float low, float high) {
  return std::isfinite(low) && std::isfinite(high) && low > 0 && high > 0;
}

// Bounds that give a positive, finite speed: the given ones, or the defaults of that bot with a warning.
std::pair<float, float> SafeBounds(int index, float low, float high) {
  if (UsableBounds(low, high)) {
    return {low, high};
  }
  Debugging::Console::LogWarning("Tournament speed bounds " + std::to_string(low) + ".." +
                                 std::to_string(high) +
                                 " give no positive pace; the default bounds are used");
  // Both ends are replaced together, even if only one was unusable, so a default is not paired
  // with a remote value.
  return Bounds(index, kDefaultSlowLow, kDefaultSlowHigh, kDefaultFastLow, kDefaultFastHigh,
                kDefaultNonlinearity);
}

// "minimum,maximum"; the default pair, with a warning, when the text holds no two integers.
std::pair<int, int> ReadRange(std::string_view key, std::pair<int, int> fallback) {
  const std::string text = RCManager::GetString(key);
  const std::vector<std::string_view> entries = RemoteText::Split(text, ',');
  // Entries after the second are ignored: "1,3,9" reads as 1 and 3.
  if (entries.size() >= 2) {
    const std::optional<int> low = RemoteText::Int(entries[0]);
    const std::optional<int> high = RemoteText::Int(entries[1]);
    if (low && high) {
      return {*low, *high};
    }
  }
  Debugging::Console::LogWarning("Tournament range " + std::string(key) + " '" + text +
                                 "' holds no two integers; " + std::to_string(fallback.first) + "," +
                                 std::to_string(fallback.second) + " is used");
  return fallback;
}

// Both ends included.
int DrawInclusive(std::pair<int, int> range) {
  // The integer Range leaves out its upper end, hence the + 1: {1, 3} draws 1, 2 or 3.
  return engine::Random::Range(range.first, range.second + 1);
}

}  // namespace

// Cuts each day into as many equal slots as sessions were drawn for it and starts one session at a
// random minute of each slot. With 1200 minutes left there is one day, v is (1200 + 1440) % 1440 =
// 1200, and three sessions get slots of 400 minutes: 0 to 399, 400 to 799 and 800 to 1199.
std::vector<SessionInterval> TournamentMetaManager::DrawSessions(std::pair<int, int> perDay,
                                                                 std::pair<int, int> length) {
  const lang::TimeSpan left = RunningTournamentFinishDateTime() - Syncer::ServerNow();
  const int wholeDays = static_cast<int>(left.TotalDays());
  // Anything under two whole days is treated as a single day, so the loop runs at least once.
  const int days = wholeDays >= 2 ? wholeDays : 1;
  const int leftMinutes = std::max(0, static_cast<int>(left.TotalMinutes()));
  std::vector<SessionInterval> sessions;
  int v = kMinutesPerDay;
  for (int i = 0; i < days; ++i) {
    if (i == days - 1) {
      // Only the minutes beyond whole days; the last day's base is its index times this length.
      v = (leftMinutes + v) % kMinutesPerDay;
    }
    // A count of zero leaves the day without sessions, and the division by count inside the loop
    // is then not reached.
    const int count = DrawInclusive(perDay);
    for (int j = 0; j < count; ++j) {
      const int base = i * v;
      const int s = v / count;
      // The very first session starts in minutes 0 to 4 whatever its slot, so the bot begins
      // playing soon after the tournament starts.
      const int start =
          i == 0 && j == 0 ? engine::Random::Range(0, 5) : base + engine::Random::Range(s * j, s * (j + 1));
      // The length is added to the start without regard to the slot's end, so a session may run
      // into the next one. AdvanceBots copes with that, as a bot's due time only moves forward.
      sessions.emplace_back(start, start + DrawInclusive(length));
    }
  }
  return sessions;
}

// A coroutine that waits for the nickname lists, so the bots exist only some time after the call.
// Callers learn of the result through onMetaPrepared, which is not raised when the join is
// cleared.
engine::Routine TournamentMetaManager::PrepareMetaData() {
  Tournament::State& state = Loaded();
  if (!IsRunning()) {
    // A join whose bots were never made has no finish of its own; with no tournament running it ends here.
    Debugging::Console::LogWarning("Tournament bots asked for while no tournament runs; the join is cleared");
    ClearTournamentData();
    co_return;
  }
  // A player record left from an earlier, unfinished preparation is kept, and only its place is
  // reset.
  if (!state.playerData) {
    state.playerData = TournamentPlayerData(0, DataManager::GetPlayerInfo(), true, 0, 0);
  }
  state.playerData->CurrentPlace = 0;
  // Stored before the wait for the names, so the player's record is already kept if the coroutine
  // stops there.
  SavePlayerData();
  NicknameLists names;
  co_await names.Load();
  const std::pair<int, int> perDay =
      ReadRange(RCManager::TRNM_BOT_SESSIONS_PER_DAY_RANGE, kDefaultSessionsPerDay);
  const std::pair<int, int> length =
      ReadRange(RCManager::TRNM_BOT_SESSIONS_LENGTH_RANGE, kDefaultSessionLength);
  const float slowLow = Tournament::FiniteReal(RCManager::TRNM_SLOW_PLAYER_LOW, kDefaultSlowLow);
  const float slowHigh = Tournament::FiniteReal(RCManager::TRNM_SLOW_PLAYER_HIGH, kDefaultSlowHigh);
  const float fastLow = Tournament::FiniteReal(RCManager::TRNM_FAST_PLAYER_LOW, kDefaultFastLow);
  const float fastHigh = Tournament::FiniteReal(RCManager::TRNM_FAST_PLAYER_HIGH, kDefaultFastHigh);
  const float k = Tournament::FiniteReal(RCManager::TRNM_NONLINEARITY_COEFF, kDefaultNonlinearity);
  const PlayerIcons& icons = PlayerIcons::Instance();
  const float median = TimeMedian();
  std::vector<TournamentFakePlayerData> bots;
  bots.reserve(Bots);
  for (int c = 0; c < Bots; ++c) {
    std::string name = names.Take(c + 1);
    const int symbol = engine::Random::Range(0, static_cast<int>(icons.Symbols.size()));
    const int background = engine::Random::Range(0, static_cast<int>(icons.Backgrounds.size()));
    const auto [wantedLow, wantedHigh] = Bounds(c, slowLow, slowHigh, fastLow, fastHigh, k);
    const auto [low, high] = SafeBounds(c, wantedLow, wantedHigh);
    std::vector<SessionInterval> sessions = DrawSessions(perDay, length);
    // This draw sets only the first due time, median / r. Later levels draw a new speed from the
    // same bounds and add the intermediate screen time.
    const float r = engine::Random::Range(low, high);
    // IDs run from 1 to 99 and leave 0 to the player. AdvanceBots gets the bot's index back as ID
    // - 1, and SortPlayers finds records by ID, so they must stay unique.
    bots.emplace_back(c + 1, PlayerInfo(std::move(name), symbol, background), low, high, median / r, false, 0,
                      0, std::move(sessions));
  }
  const lang::DateTime now = Syncer::ServerNow();
  // The last time is set back by the head start, 60 seconds unless the remote value says
  // otherwise, so bots may already have levels due at the first reading.
  state.metaData =
      ::TournamentMetaData(std::move(bots), RunningTournamentFinishDateTime(),
                           now.AddSeconds(-RCManager::GetInt(RCManager::TRNM_BOT_HEAD_START_SECONDS, 60)));
  SaveData();
  // Raised before the event is sent, so the index in the event counts this tournament too.
  DataManager::SetTournamentsPlayed(DataManager::TournamentsPlayed() + 1);
  Tournament::SendEvent("event_started", {{"session_uuid", DataManager::GameSessionID()},
                                          {"participation_Index", DataManager::TournamentsPlayed()},
                                          {"event_name", "star_tournament"}});
  // Comes last because listeners read the finished record at once.
  state.onMetaPrepared.Invoke();
}

// Catches every bot up to `elapsed` seconds and tells whether any level was finished. Each bot's
// progress is kept in TimeToReachStar, so calling again with the same time adds nothing. It
// neither ranks nor saves; callers follow it with SortPlayers.
bool TournamentMetaManager::AdvanceBots(double elapsed) {
  Tournament::State& state = Loaded();
  if (!state.metaData) {
    Debugging::Console::LogWarning("Tournament bots advanced without a tournament");
    return false;
  }
  const float median = TimeMedian();
  const int words = WordsCountMedian();
  const float intermediate = static_cast<float>(IntermediateScreenSeconds());
  bool warned = false;
  bool advanced = false;
  for (TournamentFakePlayerData& bot : state.metaData->FakePlayers) {
    // The bounds may come from storage, so they are checked again before dividing by them. A
    // replaced pair is written back to the bot, which keeps the warning from repeating at each
    // later call.
    const auto [low, high] = SafeBounds(std::clamp(bot.ID - 1, 0, Bots - 1), bot.LowBoarder, bot.HighBoarder);
    bot.LowBoarder = low;
    bot.HighBoarder = high;
    for (const SessionInterval& session : bot.SessionIntervals) {
      const float start = static_cast<float>(session.StartMinutes) * 60.0f;
      const float end = static_cast<float>(session.EndMinutes) * 60.0f;
      if (elapsed < start) {
        break;
      }
      // Time between sessions earns nothing: a level due at second 900 waits for a session
      // starting at minute 20 and becomes due at 1200. Taking the maximum also keeps overlapping
      // sessions from replaying time already used.
      bot.TimeToReachStar = std::max(bot.TimeToReachStar, start);
      // With a due time of 40, steps of 130 and 300 seconds elapsed, levels are counted at 40 and
      // 170; the next is due at 300 and waits, as the comparison is strict.
      while (bot.TimeToReachStar < end && elapsed > bot.TimeToReachStar) {
        // The upper end is left out: a median of 5 words draws 4 to 6, and the fallback median of
        // 2 gives exactly 3.
        bot.IncreaseStars(engine::Random::Range(std::max(words - 1, 3), words + 2));
        // A median of 60 at speed 0.5 with 10 seconds between levels gives 60 / 0.5 + 10 = 130.
        // When TimeMedian finds no median it returns 0, and the step is the intermediate time
        // alone.
        float step = median / engine::Random::Range(low, high) + intermediate;
        // A step too small to move the due time would never end the loop.
        if (!std::isfinite(step) || !(bot.TimeToReachStar + step > bot.TimeToReachStar)) {
          // One warning per call is enough, since a long catch-up can meet the same bad step many
          // times.
          if (!warned) {
            Debugging::Console::LogWarning("Tournament bot step " + std::to_string(step) +
                                           " s is not positive; " + std::to_string(kFallbackStepSeconds) +
                                           " s is used");
            warned = true;
          }
          step = kFallbackStepSeconds;
        }
        bot.TimeToReachStar += step;
        advanced = true;
      }
    }
  }
  return advanced;
}

void TournamentMetaManager::LoadPreparedMetaData() {
  if (!IsMetaLoaded()) {
    Debugging::Console::LogWarning("Tournament loaded without its records");
    return;
  }
  // Ranking follows even if no bot advanced, so places are current when the listeners read them.
  AdvanceBots(ElapsedTime());
  SortPlayers();
  Loaded().onMetaPrepared.Invoke();
}

bool TournamentMetaManager::FakePlayerLevelReached() {
  if (!Loaded().metaData) {
    return false;
  }
  // When no level fell due, the ranking and both writes to the store are skipped, which keeps the
  // button's call each second cheap.
  if (!AdvanceBots(ElapsedTime())) {
    return false;
  }
  SortPlayers();
  return true;
}

// Ranks copies through a list of indices, then writes the places back to the real records. The
// player wins a tie against bots, and tied bots keep their earlier order: with bots at 12 and 9
// stars and the player at 9, the player gets place 1 and the second bot place 2.
void TournamentMetaManager::SortPlayers() {
  Tournament::State& state = Loaded();
  if (!state.metaData || !state.playerData) {
    Debugging::Console::LogWarning("Tournament ranked without a tournament or a player");
    return;
  }
  std::vector<TournamentPlayerData> all;
  all.reserve(state.metaData->FakePlayers.size() + 1);
  for (const TournamentFakePlayerData& bot : state.metaData->FakePlayers) {
    all.emplace_back(bot);
  }
  all.push_back(*state.playerData);
  std::vector<int> stars;
  stars.reserve(all.size());
  // The player's score is read once, not at every comparison.
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    order[i] = i;
    stars.push_back(all[i].StarsReceived());
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (stars[a] != stars[b]) {
      return stars[a] > stars[b];
    }
    return all[a].IsPlayer && !all[b].IsPlayer;
  });
  std::vector<TournamentFakePlayerData> ranked;
  ranked.reserve(state.metaData->FakePlayers.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const TournamentPlayerData& entry = all[order[i]];
    const int place = static_cast<int>(i);
    if (entry.IsPlayer) {
      state.playerData->CurrentPlace = place;
      continue;
    }
    // The ranked entries are plain participant copies without pace or sessions, so the full bot
    // record is looked up by ID before it is moved to its new position.
    auto match = std::find_if(state.metaData->FakePlayers.begin(), state.metaData->FakePlayers.end(),
                              [&](const TournamentFakePlayerData& bot) { return bot.ID == entry.ID; });
    if (match == state.metaData->FakePlayers.end()) {
      Debugging::Console::LogError("Player with id " + std::to_string(entry.ID) + " not found.");
      continue;
    }
    match->CurrentPlace = place;
    ranked.push_back(std::move(*match));
  }
  state.metaData->FakePlayers = std::move(ranked);
  SaveData();
  SavePlayerData();
}

std::vector<TournamentPlayerData> TournamentMetaManager::GetSortedPlayersList() {
  // Ranks again first, so asking for the list also saves both records.
  SortPlayers();
  const Tournament::State& state = Loaded();
  std::vector<TournamentPlayerData> list;
  if (state.metaData) {
    for (const TournamentFakePlayerData& bot : state.metaData->FakePlayers) {
      list.emplace_back(bot);
    }
  }
  if (state.playerData) {
    list.push_back(*state.playerData);
  }
  // The bots are already in order and the player was appended at the end; sorting by place moves
  // the player into the gap left for it.
  std::stable_sort(list.begin(), list.end(),
                   [](const TournamentPlayerData& a, const TournamentPlayerData& b) {
                     return a.CurrentPlace < b.CurrentPlace;
                   });
  return list;
}

float TournamentMetaManager::TimeMedian() {
  return LevelTimeMedian(RCManager::GetString(RCManager::TRNM_WIDTH_COMPENSATION)).value_or(0.0f);
}

int TournamentMetaManager::WordsCountMedian() {
  const std::vector<const PlayedLevelData*> records = PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(
      PacksDataManager::LastAvailableGlobalLevelNumber(), 7);
  if (records.size() < 3) {
    return 2;
  }
  std::vector<int> counts;
  for (const PlayedLevelData* record : records) {
    counts.push_back(record->wordCount);
  }
  std::sort(counts.begin(), counts.end(), std::greater<>());
  // The counts are in descending order, so an even number of them yields the lower middle one: 8,
  // 6, 5, 4 gives 5.
  return counts[counts.size() / 2];
}

float TournamentMetaManager::GetBoardDimenCompensation(int boardDimen) {
  return WidthCompensation::Factor(RCManager::GetString(RCManager::TRNM_WIDTH_COMPENSATION), boardDimen);
}

// Without a loaded record nothing is written, so whatever is stored stays as it was.
void TournamentMetaManager::SaveData() {
  const Tournament::State& state = Loaded();
  if (state.metaData) {
    Store().SetString(MetaDataKey, state.metaData->ToJson().dump());
  }
}

void TournamentMetaManager::SavePlayerData() {
  const Tournament::State& state = Loaded();
  if (state.playerData) {
    Store().SetString(PlayerDataKey, state.playerData->ToJson().dump());
  }
}
