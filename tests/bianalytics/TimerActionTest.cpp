// The timer action on the frame loop: its delays in whole milliseconds of scaled time, stops and restarts,
// the looping period and an action that throws.
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Timer/TimerAction.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Time.h"

namespace Orvalle::TimeService {
namespace {

// Time moves only when the scenario is stepped, so each test decides exactly how many frames, and
// how much scaled time, a timer sees.
class TimerActionTest : public ::testing::Test {
 protected:
  std::function<void()> Count() {
    return [this] { ++calls_; };
  }
  int calls_ = 0;
  engine::Scenario scenario_;
};

TEST_F(TimerActionTest, ADelayUnderAMillisecondFiresInTheNextFrameAndEndsTheOneShotRun) {
  // Half a millisecond is cut to 0 whole milliseconds. Even so, the action waits for the next
  // frame and is not called inside Start.
  TimerAction timer(Count(), 0.0005f, false, "flush");
  timer.Start();
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(calls_, 0);
  scenario_.Step();
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(timer.IsRunning());
  scenario_.Step(10);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TimerActionTest, FiresOnceTheWholeMillisecondsOfScaledTimeHavePassed) {
  // 100.9 ms is cut to 100, which five frames of 20 ms reach exactly. Rounded up to 101 it would
  // need a sixth frame.
  TimerAction timer(Count(), 0.1009f, false, "flush");
  timer.Start();
  scenario_.Step(5, 0.02);
  EXPECT_EQ(calls_, 1);
  // With a time scale of 0 no scaled time passes, so fifty frames bring the timer no closer; after
  // that it still needs its full five frames.
  engine::Time::SetTimeScale(0);
  timer.Start();
  scenario_.Step(50, 0.02);
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(timer.IsRunning());
  engine::Time::SetTimeScale(1);
  scenario_.Step(5, 0.02);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TimerActionTest, StopPreventsTheCallAndStartTwiceLeavesOneRun) {
  TimerAction timer(Count(), 0.05f, false, "flush");
  // Stopping a timer that was never started does nothing.
  timer.Stop();
  EXPECT_FALSE(timer.IsRunning());
  timer.Start();
  scenario_.Step(2, 0.02);
  timer.Stop();
  EXPECT_FALSE(timer.IsRunning());
  scenario_.Step(10, 0.02);
  EXPECT_EQ(calls_, 0);

  timer.Start();
  scenario_.Step(2, 0.02);
  // Starting again drops the first wait. By the next check 0.08 s have passed since the first
  // start, over the 0.05 s delay, but only 0.04 s since the second, so there is no call yet.
  timer.Start();
  scenario_.Step(2, 0.02);
  EXPECT_EQ(calls_, 0);
  scenario_.Step(10, 0.02);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TimerActionTest, ALoopWaitsTheWholeDelayAgainAfterEachCall) {
  std::vector<int> frames;
  TimerAction timer([&] { frames.push_back(engine::Time::FrameCount()); }, 0.05f, true, "flush");
  timer.Start();
  // Seven frames cover 0.28 s, which is enough for three calls and ends before a fourth at 0.32.
  scenario_.Step(7, 0.04);
  // The waits start at 0, 0.08 and 0.16, so the calls come at 0.08, 0.16 and 0.24: a schedule kept from the
  // first deadline would have called at 0.12 as well.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1] - frames[0], 2);
  EXPECT_EQ(frames[2] - frames[1], 2);
  EXPECT_TRUE(timer.IsRunning());
  timer.Stop();
  scenario_.Step(10, 0.04);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(TimerActionTest, AnActionThatThrowsEndsTheRunAndIsLogged) {
  engine::LogCapture capture;
  TimerAction timer(
      [this] {
        ++calls_;
        throw std::runtime_error("flush failed");
      },
      0.01f, true, "flush");
  timer.Start();
  // The timer loops, so more calls would follow in these ten frames if the exception did not end
  // the run. It can still be started again afterwards.
  scenario_.Step(10);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "flush failed"));
  timer.Start();
  scenario_.Step(2);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TimerActionTest, AnActionCanRestartItsOwnTimer) {
  std::unique_ptr<TimerAction> timer;
  timer = std::make_unique<TimerAction>(
      [&] {
        ++calls_;
        // Start is called while the old run is still finishing. The end of that run must not clear
        // the new one, so the timer still counts as running below.
        timer->Start();
      },
      0.01f, false, "again");
  timer->Start();
  scenario_.Step(5);
  EXPECT_GE(calls_, 2);
  EXPECT_TRUE(timer->IsRunning());
  // Destroying the timer has to cancel the pending run, because the action uses the timer through
  // a reference.
  timer.reset();
  const int before = calls_;
  scenario_.Step(5);
  EXPECT_EQ(calls_, before);
}

TEST_F(TimerActionTest, NeedsAnAction) {
  // A missing action is refused by the constructor, not later when the delay is over.
  EXPECT_THROW(TimerAction(nullptr, 1.0f, false, "none"), std::invalid_argument);
}

}  // namespace
}  // namespace Orvalle::TimeService
