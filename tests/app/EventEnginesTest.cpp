// The program's start-up with the timed events live: the menu and the game screen ask the engines, and the
// engines count the levels and words played from the first scene on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "BattlePass/BattlePassManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "app/Startup.h"
#include "core/PerformanceManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Log.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "game/EndGameNeighbours.h"
#include "game/GameDialog.h"
#include "game/GameScreenNeighbours.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/MainMenuFeatures.h"
#include "shell/pack/PacksDataManager.h"
#include "support/TutorialsSeen.h"

namespace {

// Each test boots the real start-up into the main scene and then talks to the engines through the
// interfaces the screens use. Everything start-up reads, such as settings, transport, clock and
// remote config, is replaced before the boot.
class EventEnginesTest : public ::testing::Test {
 protected:
  EventEnginesTest() {
    engine::Settings::Use(engine::Settings::Open(folder_.Path() / engine::Settings::kFileName));
    // This writes into the current settings, so it has to follow the switch to the test folder's
    // file.
    testing_support::StoreTutorialsSeen(engine::Settings::Current());
    // The route table is empty, so requests made during start-up do not reach the network.
    engine::Http::UseTransport(std::make_shared<engine::HttpRouteTable>());
    std::int64_t ticks = 0;
    // Each reading is 10000 ticks later than the one before, so measured time moves on without
    // depending on the machine's clock.
    PerformanceManager::SetUtcTicksSource([ticks]() mutable { return ticks += 10000; });
    // The fetch succeeds but brings no values, which leaves the defaults in force.
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, {}}});
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
    // The main scene being loaded is not enough: the tests also raise events of the game screen,
    // so its dialog has to exist.
    EXPECT_TRUE(scenario_.RunUntil(
        [] {
          const engine::Scene* main = engine::SceneManager::GetSceneByName("MainScene");
          return main != nullptr && main->IsLoaded() && GameDialog::Instance() != nullptr;
        },
        600));
    scenario_.Step(5);
  }
  ~EventEnginesTest() override {
    // The run quits while its settings are still in use, so whatever is saved on the way out goes
    // to the test's folder.
    scenario_.Quit();
    engine::Settings::Use(nullptr);
  }

  // Runs a routine of an engine to its end on a component of the scene.
  void RunToEnd(engine::Routine routine) {
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("EngineRoutine").AddComponent<Runner>();
    engine::Coroutine running = runner.StartCoroutine(std::move(routine));
    // An assertion in a helper leaves only the helper: a routine that does not finish marks the
    // test as failed, but the caller carries on.
    ASSERT_TRUE(scenario_.RunUntil([&] { return !running.IsRunning(); }, 10));
  }

  // Members are destroyed in reverse order, so the folder outlives the scenario that uses its
  // files. The log capture is in place before the constructor's body runs and so covers the whole
  // boot.
  engine::testing::TestFolder folder_;
  engine::Scenario scenario_;
  engine::LogCapture quiet_;
};

TEST_F(EventEnginesTest, TheMenuAsksTheBeeRaceAndItsLevelListenerIsLiveFromStartUp) {
  // A start level of 1 makes the race available to a player without progress.
  DataManager::SetBeeRaceStartLevel(1);
  MainMenuFeatures& features = MainMenuFeatures::Current();
  EXPECT_TRUE(features.CheckRacePossibility());
  EXPECT_FALSE(features.IsRaceStarted());
  EXPECT_EQ(features.LastOfferShowedGlobalLevel(), 15);

  // The race counts as started only once its data has been prepared. Being possible, as checked
  // above, is not enough.
  RunToEnd(BeeMetaManager::PrepareMetaData());
  EXPECT_TRUE(features.IsRaceStarted());
  EXPECT_FALSE(features.IsRaceFinished());

  // The test subscribes nothing itself, so the count of one finished level shows that start-up
  // connected the engine to this event, and did so once.
  GameDialog::OnLevelSolvedEvent().Invoke();
  ASSERT_TRUE(BeeMetaManager::PlayerData().has_value());
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 1);

  BeeMetaManager::SetLastOfferShowedGlobalLevel(7);
  EXPECT_EQ(features.LastOfferShowedGlobalLevel(), 7);
}

TEST_F(EventEnginesTest, FoundWordsEarnLevelStarsWhileTheTournamentRunsAndTheScreensAskIt) {
  // All seven days are listed, so the tournament is open whatever weekday the run's clock shows.
  services::FirebaseRemoteConfig::SetDefaultsAsync({{"trnm_week_days", "sun,mon,tue,wen,thu,fri,sat"}});
  DataManager::SetTournamentStartLevel(1);
  MainMenuFeatures& features = MainMenuFeatures::Current();
  EXPECT_FALSE(features.IsTournamentLocked());
  EXPECT_TRUE(features.CheckTournamentPossibility());
  EXPECT_TRUE(GameScreenNeighbours::Current().TournamentRunning());
  EXPECT_FALSE(features.IsTournamentStarted());

  // The first word does two things: it starts the tournament, which was possible but not started
  // just above, and it earns one level star.
  GameDialog::OnLevelWordSubmitted().Invoke(engine::Vector2{0, 0});
  EXPECT_EQ(DataManager::LevelStars(), 1);
  EXPECT_TRUE(features.IsTournamentStarted());
  EXPECT_FALSE(features.HasTournamentResultToReward());
  features.SetCurrentTournamentInfoShowed(true);
  EXPECT_TRUE(TournamentMetaManager::IsCurrentTournamentInfoShowed());
}

TEST_F(EventEnginesTest, TheLoadingStartsTheBattlePassesAndTheLevelEndAdvancesThem) {
  // The run's clock reads January: the winter pass's season, created by the loading sequence.
  EndGameNeighbours& endGame = EndGameNeighbours::Current();
  // The whole list is compared, so a second active pass would fail the check as well as a missing
  // one.
  EXPECT_EQ(endGame.GetBattlePassesActiveAll(), std::vector<std::string>{"bp_winter"});
  EXPECT_TRUE(BattlePassManager::Instance().IsBattlePassAssetLoaded("bp_winter"));
  // The captured log reaches back to the boot, so a component type that was not registered while
  // the scenes loaded is found here.
  for (const engine::LogLine& line : quiet_.Lines()) {
    EXPECT_EQ(line.text.find("is not registered"), std::string::npos) << line.text;
  }
  EXPECT_FALSE(endGame.BattlePassPossibility()) << "not before level 10";

  // Progress of 11 in the last unlocked pack lifts the available global level above 10, the bound
  // for the battle pass; the assertion below confirms it before the pass is asked again.
  PacksDataManager::SetPackProgress(PacksDataManager::LastUnlockedPackId(), 11, true);
  ASSERT_GT(PacksDataManager::LastAvailableGlobalLevelNumber(), 10);
  EXPECT_TRUE(endGame.BattlePassPossibility());
  const int badges = DataManager::BattlePassBadges();
  GameScreenNeighbours::Current().AdvanceBattlePass();
  EXPECT_EQ(DataManager::BattlePassBadges(), badges + 1);
  // One badge is enough for the first reward, so a single advance takes the pass to level 1.
  EXPECT_EQ(BattlePassManager::Instance().GetBattlePass("bp_winter").Level(), 1)
      << "its first reward needs 1";
}

}  // namespace
