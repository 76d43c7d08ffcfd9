// Cost of the timed events' lazy catch-up as a view's poll meets it: 99 tournament bots caught up over a
// whole tournament with two days of sessions, ranked, with both records saved (target under 3 ms), and a bee
// race's four opponents caught up over several levels and ranked (target under 50 us). Also the leaderboard
// of all 100 participants: one presented frame (target under 8 ms) and its once-a-second refresh, whose
// catch-up refills every row when a bot moved (target under 1 ms). Both run with no
// played levels, so the bots take the shortest steps the defaults allow (a level every 20 s of their
// sessions). On file a poll that moved an opponent also pays one committed write of the race record (the
// store writes every set through), which is the settings benchmarks' figure, not the race's own work.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Analytics/PlayedLevelsDataManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "TournamentMeta/TournamentLeaderboard.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Presenter.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "lang/TimeSpan.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"

namespace {

namespace fs = std::filesystem;

struct Runner : engine::Component {};

// A player's run on a settings file of its own, both events open from the first level. Tournaments last 3
// days, so that bots generated at the start play sessions on two whole days.
class EventsRun {
 public:
  // `onFile`: the settings store writes through to its database, as in the program; else it stays in
  // memory, which leaves the engine's own work.
  EventsRun(const std::string& name, bool onFile)
      : folder_(fs::temp_directory_path() / ("tamberlyn-bench-" + name + "-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    engine::Settings::Use(onFile ? engine::Settings::Open(folder_ / "settings.sqlite")
                                 : engine::Settings::InMemory());
  }
  ~EventsRun() {
    scenario_.reset();
    engine::Settings::Use(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A new run of the program on the same store, at `utcTicks`.
  engine::Scenario& NewRun(std::int64_t utcTicks) {
    scenario_.reset();
    scenario_ = std::make_unique<engine::Scenario>();
    scenario_->Clock().SetUtcTicks(utcTicks);
    services::FirebaseRemoteConfig::SetDefaultsAsync(
        {{"trnm_start_level", "1"}, {"bee_race_start_level", "1"}, {"trnm_timer_days", "3"}});
    engine::Localization::SetCurrentLanguageCode("en");
    AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
    DataManager::SetTournamentStartLevel(1);
    DataManager::SetBeeRaceStartLevel(1);
    return *scenario_;
  }

  // The current run.
  engine::Scenario& Current() { return *scenario_; }

  void RunToEnd(engine::Routine routine) {
    Runner& runner = engine::GameObject::Create("Prepare").AddComponent<Runner>();
    engine::Coroutine running = runner.StartCoroutine(std::move(routine));
    scenario_->RunUntil([&] { return !running.IsRunning(); }, 20);
  }

  static void Advance(engine::Scenario& run, double seconds) {
    run.Clock().SetUtcTicks(run.Clock().UtcTicks() +
                            static_cast<std::int64_t>(seconds * lang::TimeSpan::TicksPerSecond));
  }

 private:
  fs::path folder_;
  std::unique_ptr<engine::Scenario> scenario_;
};

// 2026-03-03T00:00:30, a Tuesday: a tournament of the default days has just started.
constexpr std::int64_t kTuesdayStart = 639'080'928'300'000'000;

void BM_TournamentCatchUpOverTwoSessionDays(benchmark::State& state) {
  EventsRun events("tournament", state.range(0) == 1);
  events.NewRun(kTuesdayStart);
  engine::Random::InitState(5);
  engine::Settings::Current().SetString(std::string(TournamentMetaManager::PlayerDataKey),
                                        R"({"IsPlayer":true})");
  events.RunToEnd(TournamentMetaManager::PrepareMetaData());
  const std::string prepared = engine::Settings::Current().GetString(TournamentMetaManager::MetaDataKey);
  const double length = TournamentMetaManager::TimerTime();
  int levels = 0;
  for (auto _ : state) {
    engine::Settings::Current().SetString(std::string(TournamentMetaManager::MetaDataKey), prepared);
    engine::Scenario& run = events.NewRun(kTuesdayStart);
    EventsRun::Advance(run, length - 1);
    // A view polls a loaded engine: its records were read when it was first used.
    TournamentMetaManager::Initialize();
    const auto start = std::chrono::steady_clock::now();
    const bool advanced = TournamentMetaManager::FakePlayerLevelReached();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    benchmark::DoNotOptimize(advanced);
    levels = TournamentMetaManager::GetSortedPlayersList().front().StarsReceived() / 3;
  }
  state.counters["leader_levels"] = levels;
}
BENCHMARK(BM_TournamentCatchUpOverTwoSessionDays)
    ->ArgName("on_file")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RaceCatchUpAndRanking(benchmark::State& state) {
  EventsRun events("race", state.range(0) == 1);
  engine::Scenario& run = events.NewRun(kTuesdayStart);
  engine::Random::InitState(5);
  events.RunToEnd(BeeMetaManager::PrepareMetaData());
  const std::string key = std::string(BeeMetaManager::MetaDataKey) + "en";
  const std::string prepared = engine::Settings::Current().GetString(key);
  const std::int64_t prepareTicks = run.Clock().UtcTicks();
  int levels = 0;
  for (auto _ : state) {
    // The race as prepared, read back as after a language change; the rest of the run stays warm, as it is
    // for a view that polls every second.
    engine::Settings::Current().SetString(key, prepared);
    engine::Localization::SetCurrentLanguageCode("ru");
    engine::Localization::SetCurrentLanguageCode("en");
    run.Clock().SetUtcTicks(prepareTicks);
    // The fastest opponents solve up to four levels (the first due after 20 s / r, each later one 20 s / r
    // + 10 s on, r at most 1.4), none reaches the goal of five, whose analytics event is a rarer cost.
    EventsRun::Advance(run, 90);
    benchmark::DoNotOptimize(BeeMetaManager::IsMetaPrepared());
    const auto start = std::chrono::steady_clock::now();
    const bool advanced = BeeMetaManager::FakePlayerLevelReached();
    const std::vector<BeePlayerData> ranked = BeeMetaManager::GetSortedPlayersList();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    benchmark::DoNotOptimize(advanced);
    levels = ranked.front().LevelsFinished;
  }
  state.counters["leader_levels"] = levels;
}
BENCHMARK(BM_RaceCatchUpAndRanking)
    ->ArgName("on_file")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A joined tournament with its 99 bots, an hour in, and its leaderboard open and filled.
TournamentLeaderboard& OpenLeaderboard(EventsRun& events) {
  engine::Scenario& run = events.NewRun(kTuesdayStart);
  engine::Random::InitState(5);
  engine::Settings::Current().SetString(std::string(TournamentMetaManager::PlayerDataKey),
                                        R"({"IsPlayer":true})");
  events.RunToEnd(TournamentMetaManager::PrepareMetaData());
  DataManager::SetUserProfileConfigured(true);
  EventsRun::Advance(run, 3600);
  TournamentLeaderboard::Show();
  run.RunFor(1);
  return *TournamentLeaderboard::Instance();
}

void BM_LeaderboardFramePresented(benchmark::State& state) {
  EventsRun events("leaderboard-frame", false);
  TournamentLeaderboard& board = OpenLeaderboard(events);
  auto presenter =
      engine::SdlPresenter::OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::Presenter::Use(presenter);
  engine::Scenario& run = events.Current();
  run.Step(2);
  engine::RectTransform& list = *board.ScrollView().Content();
  float offset = 0;
  for (auto _ : state) {
    // The list moves a little each frame, as under a finger, so every frame is drawn anew (an unchanged one
    // is not presented again).
    offset = offset > 0 ? 0 : 12;
    list.SetAnchoredPosition({list.AnchoredPosition().x, 2000 + offset});
    run.Step();
  }
  state.counters["rows"] = static_cast<double>(board.Tiles().size());
  engine::Presenter::Use(nullptr);
}
BENCHMARK(BM_LeaderboardFramePresented)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_LeaderboardRefreshWithCatchUp(benchmark::State& state) {
  EventsRun events("leaderboard-refresh", false);
  TournamentLeaderboard& board = OpenLeaderboard(events);
  engine::Scenario& run = events.Current();
  int refilled = 0;
  int refreshes = 0;
  for (auto _ : state) {
    // A minute between refreshes, so that bots in session have finished a level and every row is filled
    // again at most refreshes.
    EventsRun::Advance(run, 60);
    const int before = TournamentMetaManager::GetSortedPlayersList().front().StarsReceived();
    const auto start = std::chrono::steady_clock::now();
    board.Refresh();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    refilled += TournamentMetaManager::GetSortedPlayersList().front().StarsReceived() != before ? 1 : 0;
    ++refreshes;
  }
  state.counters["leader_moved_share"] = refreshes > 0 ? static_cast<double>(refilled) / refreshes : 0;
}
BENCHMARK(BM_LeaderboardRefreshWithCatchUp)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
