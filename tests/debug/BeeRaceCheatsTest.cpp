// Tests of the debug panel's bee-race cheats and simulation on the live race engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/BeeRaceFixture.h"
#include "core/Syncer.h"
#include "debug/BeeMetaTestInstance.h"
#include "debug/DebugPanelOptions.h"
#include "engine/DebugPanel.h"
#include "engine/Log.h"

namespace {

// Presses the bee-race cheats by name through DebugPanelDriver and checks the race in
// BeeMetaManager, the debug clock in Syncer, the info text and the log. The constructor registers
// the options, which the driver needs to find them, and stores seven level records before a test
// starts. The single-race cheat needs Prepare() first, whereas the simulation is started without
// it and is followed through its progress reports while Run() steps the frames.
class BeeRaceCheatsTest : public beetest::BeeRaceFixture {
 protected:
  BeeRaceCheatsTest() {
    engine::DebugPanel::AddOptions(DebugPanelOptions::Instance());
    for (int level = 0; level < 7; ++level) {
      StoreRecord(level, 40, 5);
    }
  }
  // Counts the opponents at or past the goal from the live race data, so the tests call it after
  // Prepare() and read it anew after each press.
  static int FinishedOpponents() {
    const int goal = BeeMetaManager::LevelToReach();
    const std::vector<FakePlayerData>& fakes = BeeMetaManager::MetaData()->FakePlayers;
    return static_cast<int>(std::count_if(fakes.begin(), fakes.end(),
                                          [&](const FakePlayerData& p) { return p.LevelsFinished >= goal; }));
  }

  engine::LogCapture log_;
};

TEST_F(BeeRaceCheatsTest, OneFakePlayerRaceRunsTheDebugClockUntilOneMoreOpponentFinishes) {
  // No race is prepared yet, so this press must end in the warning and leave the clock at 0.
  engine::DebugPanelDriver::Press("FinishOneFakePlayerRace");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "All fake players finished!"));
  EXPECT_EQ(Syncer::FakeTimeOffset(), 0);

  Prepare();
  ASSERT_EQ(FinishedOpponents(), 0);
  engine::DebugPanelDriver::Press("FinishOneFakePlayerRace");
  EXPECT_GE(FinishedOpponents(), 1);
  const int offset = Syncer::FakeTimeOffset();
  EXPECT_GT(offset, 0);
  // The check that saw the finish moved the clock a second as well, so no opponent finishes at the new
  // offset before the next press.
  const int finished = FinishedOpponents();
  engine::DebugPanelDriver::Press("FinishOneFakePlayerRace");
  EXPECT_GT(FinishedOpponents(), finished);
  EXPECT_GT(Syncer::FakeTimeOffset(), offset);
}

TEST_F(BeeRaceCheatsTest, TheProgressStepIsAHundredthOfTheRacesFromTwoHundredOn) {
  // A hundredth cut to a whole number is 1 for both 150 and 199, and 10 for 1000. For 0 races it
  // would be 0, but the step must stay at 1.
  for (const auto& [races, step] : std::map<int, int>{{0, 1}, {150, 1}, {199, 1}, {200, 2}, {1000, 10}}) {
    EXPECT_EQ(BeeMetaTestInstance::GamesStep(races), step) << races;
  }
}

TEST_F(BeeRaceCheatsTest, NoRacesReportNoPercentButZeroAndNoPlace) {
  std::vector<int> percents;
  const engine::Subscription progress = BeeMetaTestInstance::OnPartOfGamesFinished().Subscribe(
      [&](int percent) { percents.push_back(percent); });
  // No iteration count is set here, so the run covers zero races: one report of 0 percent, and a
  // summary without any place.
  engine::DebugPanelDriver::Press("StartBeeTestIterations");
  Run().Step(3);
  EXPECT_EQ(percents, std::vector<int>{0});
  EXPECT_EQ(engine::DebugPanelDriver::Read("BeeInfoText"), "PlayerPlaces: simulations count : 0");
}

TEST_F(BeeRaceCheatsTest, ASimulationCountsEveryRaceInAPlaceAndLeavesTheClockReset) {
  std::vector<int> percents;
  const engine::Subscription progress = BeeMetaTestInstance::OnPartOfGamesFinished().Subscribe(
      [&](int percent) { percents.push_back(percent); });
  engine::DebugPanelDriver::Set("BeeIterationsCount", "100");
  // An accuracy of 0 would not move the clock between checks; it is taken as 1 s, and the warning
  // checked below says so.
  engine::DebugPanelDriver::Set("BeeRaceTestAccuracySeconds", "0");
  engine::DebugPanelDriver::Press("StartBeeTestIterations");
  // The info text starts with "PlayerPlaces" once the summary is there, which serves as the sign
  // that the simulation has ended.
  ASSERT_TRUE(Run().RunUntil(
      [] { return DebugPanelOptions::Instance().BeeInfoText().starts_with("PlayerPlaces"); }, 2000));
  // With 100 races the step is 1, so there is a report for each race besides the opening 0: 101 in
  // all, the second being 1 and the last 100.
  ASSERT_EQ(percents.size(), 101u);
  EXPECT_EQ(percents[1], 1);
  EXPECT_EQ(percents.back(), 100);
  const std::string text = engine::DebugPanelDriver::Read("BeeInfoText");
  EXPECT_TRUE(text.ends_with("simulations count : 100")) << text;
  EXPECT_NE(text.find(" place : "), std::string::npos) << text;
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Bee race test accuracy below 1 s counts as 1 s"));
  EXPECT_EQ(Syncer::FakeTimeOffset(), 0);
  EXPECT_FALSE(BeeMetaManager::IsMetaPrepared());
}

}  // namespace
