// The Time facade under the virtual clock, and the scenario's stepping helpers.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "lang/DateTime.h"

namespace engine {
namespace {

using testing::Calls;
using testing::Recorder;

TEST(TimeTest, FrameTimesFollowTheDeltaAndTheScale) {
  Scenario run;
  // Two frames of 0.1 at full scale and one of 0.2 at half scale give 0.2 + 0.1 = 0.3 of game
  // time, against 0.4 unscaled. The delta times describe the last frame only.
  run.Step(2, 0.1);
  Time::SetTimeScale(0.5f);
  run.Step(1, 0.2);

  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.3f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.4f);
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 0.4f);
}

TEST(TimeTest, ANegativeTimeScaleIsRefused) {
  Scenario run;
  LogCapture capture;
  Time::SetTimeScale(-1);
  // The refused value is not clamped to 0: the scale stays what it was.
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "SetTimeScale"));
}

TEST(TimeTest, RealTimeMovesWithinAndBetweenFramesWhileGameTimeWaitsForAFrame) {
  Scenario run;
  // Moves the clock without running a frame. Real time and the tick count, which is in
  // milliseconds, follow at once, while game time changes only when a frame begins.
  run.AdvanceRealTime(2.5);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 2.5);
  EXPECT_EQ(Time::GameTime(), 0);
  EXPECT_EQ(Time::TickCount(), 2500);
}

TEST(TimeTest, TheTickCountIsTheDevicesUptimeAcrossRunsUntilTheDeviceRestarts) {
  Scenario run;
  run.AdvanceRealTime(100);
  // The reset starts the run's own clock again from 0 but leaves the device running, so the ticks
  // cover both stretches: (100 + 10) * 1000 = 110000.
  Process::Reset();
  run.AdvanceRealTime(10);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 10);
  EXPECT_EQ(Time::TickCount(), 110000);
  run.Clock().RestartDevice();
  run.AdvanceRealTime(1);
  EXPECT_EQ(Time::TickCount(), 1000);
}

TEST(TimeTest, TimeSinceLevelLoadStartsAgainAtASingleSceneLoadOnly) {
  Scenario run;
  SceneManager::Register("A", [](Scene&) {});
  SceneManager::Register("B", [](Scene&) {});
  run.Step(30, 0.1);
  EXPECT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 3.0f) << "the run's start counts as the first load";
  SceneManager::LoadScene("A");
  // This frame carries out the requested load. It is stepped apart so that the ten frames after it
  // make up the whole second since the load.
  run.Step(1, 0.1);
  run.Step(10, 0.1);
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0f, 1e-4);
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  run.Step(10, 0.1);
  // The additive load did not restart the count: ten frames before it and ten after it make two
  // seconds.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 2.0f, 1e-4);
}

TEST(TimeTest, TheTickCountWrapsInThirtyTwoBits) {
  Scenario run;
  // In milliseconds this is 2147483648, or 2^31, one more than the largest 32-bit signed number,
  // so the count continues from the smallest.
  run.AdvanceRealTime(2147483.648);
  EXPECT_EQ(Time::TickCount(), INT32_MIN);
}

TEST(TimeTest, DateTimesComeFromTheDeviceClockAndItsZone) {
  Scenario run;
  // Half an hour before midnight, so that the offset changes the date too: after a minute it is
  // 23:31 UTC, and three hours more make 02:31 on the next day.
  run.Clock().SetUtcTicks(lang::DateTime(2024, 3, 5, 23, 30, 0).Ticks());
  run.Clock().SetUtcOffset(lang::TimeSpan::FromHours(3));
  run.AdvanceRealTime(60);

  const lang::DateTime utc = Time::UtcNow();
  const lang::DateTime local = Time::Now();

  EXPECT_EQ(utc, lang::DateTime(2024, 3, 5, 23, 31, 0));
  EXPECT_EQ(utc.Kind(), lang::DateTimeKind::Utc);
  EXPECT_EQ(local, lang::DateTime(2024, 3, 6, 2, 31, 0));
  EXPECT_EQ(local.Kind(), lang::DateTimeKind::Local);
  EXPECT_EQ(Time::UtcOffset(), lang::TimeSpan::FromHours(3));
}

TEST(ScenarioTest, RunUntilStopsWhenTheConditionHoldsOrTheBoundIsHit) {
  Scenario run;
  // Four of the ten frames allowed are enough here. The condition below never holds, so it uses up
  // its bound of three and the count ends at 4 + 3 = 7.
  EXPECT_TRUE(run.RunUntil([] { return Time::FrameCount() == 4; }, 10));
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_FALSE(run.RunUntil([] { return false; }, 3));
  EXPECT_EQ(Time::FrameCount(), 7);
}

TEST(ScenarioTest, PauseFocusAndQuitReachEveryEnabledComponentOnce) {
  Calls calls;
  Scenario run;
  GameObject::Create("A").AddComponent<Recorder>(calls, "A");
  GameObject::Create("Off").AddComponent<Recorder>(calls, "Off").SetEnabled(false);
  // Creating and enabling the components may already have been recorded; from here on the list
  // holds only what the scenario sends.
  calls.clear();

  run.Pause(true);
  // Already paused, so this is no change and nobody hears of it.
  run.Pause(true);
  run.Focus(false);
  run.Pause(false);
  run.Quit();

  EXPECT_EQ(calls, (Calls{"Pause:A", "Blur:A", "Resume:A", "Quit:A"}));
  EXPECT_FALSE(Application::IsPaused());
  // Focus was lost above and never given back; resuming from the pause does not restore it.
  EXPECT_FALSE(Application::IsFocused());
}

TEST(ScenarioTest, FocusAndQuitEventsFollowTheComponentsInSubscriptionOrder) {
  Calls calls;
  Scenario run;
  GameObject::Create("A").AddComponent<Recorder>(calls, "A");
  calls.clear();
  const Subscription first = Application::FocusChanged().Subscribe(
      [&calls](bool focused) { calls.push_back(focused ? "Focus:first" : "Blur:first"); });
  const Subscription second = Application::FocusChanged().Subscribe(
      [&calls](bool focused) { calls.push_back(focused ? "Focus:second" : "Blur:second"); });
  const Subscription quit = Application::Quitting().Subscribe([&calls] { calls.push_back("Quit:event"); });

  run.Focus(false);
  // No change of focus, so neither the component nor the subscribers are called a second time.
  run.Focus(false);
  run.Focus(true);
  run.Quit();

  EXPECT_EQ(calls, (Calls{"Blur:A", "Blur:first", "Blur:second", "Focus:A", "Focus:first", "Focus:second",
                          "Quit:A", "Quit:event"}));
}

}  // namespace
}  // namespace engine
