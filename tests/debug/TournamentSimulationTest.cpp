// Tests of the debug panel's tournament simulation on the live tournament engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TournamentMeta/TournamentFixture.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "core/Syncer.h"
#include "debug/DebugPanelOptions.h"
#include "debug/TournamentMetaTestInstance.h"
#include "engine/DebugPanel.h"
#include "engine/Log.h"
#include "services/ServiceCallLog.h"

namespace {

// Runs the debug panel's tournament simulation against a tournament set up for Fridays with a
// length of one day. The plan test asks for the session intervals directly, while the other two
// set the panel's values, press its start option and run frames until the info text shows a
// result. A test first sets the calendar with At, which decides whether a tournament is already
// running. The simulation moves a fake time offset, which must be back at 0 when it ends.
class TournamentSimulationTest : public tournamenttest::TournamentFixture {
 protected:
  // The options are registered before a test uses the driver, which finds them by name.
  TournamentSimulationTest() {
    engine::DebugPanel::AddOptions(DebugPanelOptions::Instance());
    SetRemote("trnm_week_days", "fri");
    SetRemote("trnm_timer_days", "1");
  }
  // The result text begins with "PlayerPlaces", so that prefix serves as the end signal for
  // RunUntil. Being static, the method can be passed as a plain predicate.
  static bool Finished() {
    return DebugPanelOptions::Instance().TournamentInfoText().starts_with("PlayerPlaces");
  }
  engine::LogCapture log_;
};

TEST_F(TournamentSimulationTest, TheSessionPlanCoversTheDaysLeftWithTheFirstSessionInTheFirstMinutes) {
  // 18 hours left: one day of 1080 minutes.
  At(lang::DateTime(2026, 3, 6, 6, 0, 0));
  ASSERT_TRUE(TournamentMetaManager::IsRunning());
  const std::vector<SessionInterval> plan = TournamentMetaTestInstance::PlanSessions(3, 30);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_GE(plan[0].StartMinutes, 0);
  EXPECT_LT(plan[0].StartMinutes, 5);
  for (std::size_t k = 0; k < plan.size(); ++k) {
    EXPECT_EQ(plan[k].EndMinutes, plan[k].StartMinutes + 30);
    if (k > 0) {
      // The 1080 minutes are split into 1080 / 3 = 360 per session. Session 1 starts in 360 to 719
      // and session 2 in 720 to 1079, while session 0 is held to minutes 0 to 4 by the checks
      // above.
      EXPECT_GE(plan[k].StartMinutes, 360 * static_cast<int>(k));
      EXPECT_LT(plan[k].StartMinutes, 360 * static_cast<int>(k + 1));
    }
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Session intervals count = 3"));
  // A request for no sessions is raised to one and reported by a warning, so the plan is never
  // empty here.
  EXPECT_EQ(TournamentMetaTestInstance::PlanSessions(0, 30).size(), 1u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Player sessions per day below 1 counts as 1"));
}

TEST_F(TournamentSimulationTest, SimulatedTournamentsPayTheirStarsAndCountThePlayersPlaces) {
  At(lang::DateTime(2026, 3, 6, 6, 0, 0));
  engine::DebugPanelDriver::Set("TournamentIterationsCount", "2");
  engine::DebugPanelDriver::Set("TournamentTestAccuracySeconds", "600");
  engine::DebugPanelDriver::Press("StartTournamentTestIterations");
  ASSERT_TRUE(Run().RunUntil(Finished, 100));
  // A tournament is already running on this Friday, so the hourly wait for one is not entered.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "Hour added"));
  const std::string text = engine::DebugPanelDriver::Read("TournamentInfoText");
  EXPECT_TRUE(text.ends_with("simulations count : 2")) << text;
  EXPECT_EQ(Syncer::FakeTimeOffset(), 0);
  // After the last round no prepared tournament and no unpaid result may be left behind.
  EXPECT_FALSE(TournamentMetaManager::MetaPrepared());
  EXPECT_FALSE(TournamentMetaManager::HasTournamentResultToReward());
  bool paid = false;
  // The reward's tag may be in a call's raw payload or in one of its arguments, so both are
  // searched. get_if gives null for an argument that is not a string, and that one is passed over.
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().Calls()) {
    paid = paid || call.payload.find("test_sequence_iteration_1") != std::string::npos;
    for (const services::CallArgument& argument : call.arguments) {
      const auto* value = std::get_if<std::string>(&argument.value);
      paid = paid || (value != nullptr && *value == "test_sequence_iteration_1");
    }
  }
  EXPECT_TRUE(paid);
}

// The tournament's days follow the device's calendar, which the debug clock does not move, so from a day
// without one no hour ever starts one: the wait ends after two weeks.
TEST_F(TournamentSimulationTest, TheHourlyWaitForATournamentEndsAfterTwoWeeksWithNoPlaces) {
  At(lang::DateTime(2026, 3, 4, 10, 0, 0));  // a Wednesday
  ASSERT_FALSE(TournamentMetaManager::IsRunning());
  engine::DebugPanelDriver::Set("TournamentIterationsCount", "2");
  engine::DebugPanelDriver::Press("StartTournamentTestIterations");
  ASSERT_TRUE(Run().RunUntil(Finished, 400));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Hour added, Timer offset = 3600"));
  // The wait adds 3600 seconds at a time, and 336 hours × 3600 = 1209600 seconds, which is 14
  // days.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Hour added, Timer offset = 1209600"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no tournament ran within 336 hours"));
  // Two rounds were asked for, but none ran, so the count is 0 and no places are listed.
  EXPECT_EQ(engine::DebugPanelDriver::Read("TournamentInfoText"), "PlayerPlaces: simulations count : 0");
  EXPECT_EQ(Syncer::FakeTimeOffset(), 0);
}

}  // namespace
