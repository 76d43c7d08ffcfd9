// Routines and delayed calls: when they resume, the clock each wait uses, and how they end with their owner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Counts the coroutine frames alive, to show that a stopped routine leaves none behind.
struct FrameSentinel {
  // As a local variable of a coroutine it lives in the coroutine's frame, so its destructor runs
  // both when the body finishes and when a suspended frame is destroyed.
  explicit FrameSentinel(int& alive) : alive_(alive) { ++alive_; }
  ~FrameSentinel() { --alive_; }
  // The counter must outlive the frames that refer to it.
  int& alive_;
};

// Runs the routines a test hands it; public so the test can drive it directly.
class Host : public Component {
 public:
  std::vector<std::string> log;
  int framesAlive = 0;

  // Waits before each entry, so starting it logs nothing, and each entry carries the frame in
  // which the routine resumed.
  Routine Counting(int steps) {
    FrameSentinel sentinel(framesAlive);
    for (int i = 1; i <= steps; ++i) {
      co_await NextFrame();
      log.push_back("step" + std::to_string(i) + "@" + std::to_string(Time::FrameCount()));
    }
  }
  // Takes a function that makes the wait, so the awaiter is created inside the running routine.
  // Both parameters are taken by value and so live in the coroutine frame; references to the
  // caller's temporaries would dangle after the first wait.
  Routine Waiting(std::function<detail::SecondsAwaiter()> wait, std::string label) {
    co_await wait();
    log.push_back(label + "@" + std::to_string(Time::FrameCount()));
  }
  // Fails only after its wait, so the exception arises in a later frame than the call that started
  // the routine.
  Routine Inner(bool fail) {
    FrameSentinel sentinel(framesAlive);
    co_await NextFrame();
    log.push_back("inner@" + std::to_string(Time::FrameCount()));
    if (fail) {
      throw std::runtime_error("inner failed");
    }
  }
  // Logs its first line before any wait, then awaits Inner directly. An exception from Inner
  // surfaces at that co_await, where the catching variant handles it and goes on to the last line.
  Routine Outer(bool fail, bool catchIt) {
    FrameSentinel sentinel(framesAlive);
    log.push_back("outer starts");
    if (catchIt) {
      try {
        co_await Inner(fail);
      } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
      }
    } else {
      co_await Inner(fail);
    }
    log.push_back("outer ends@" + std::to_string(Time::FrameCount()));
  }
  // Deactivating the object does not cut the running step short: the code goes on to the next
  // co_await, and the frame is destroyed there, so "never" is not logged.
  Routine DeactivatesItsObject() {
    FrameSentinel sentinel(framesAlive);
    co_await NextFrame();
    gameObject().SetActive(false);
    log.push_back("still running until the next wait");
    co_await NextFrame();
    log.push_back("never");
  }
};

struct RoutineTest : ::testing::Test {
  // Members are initialised in declaration order, so the scenario exists before the host object is
  // created.
  Scenario run;
  Host& host = GameObject::Create("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachNextFrameResumesInTheFollowingFrame) {
  Coroutine routine = host.StartCoroutine(host.Counting(2));
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_TRUE(host.log.empty());

  // Two frames complete the routine; the third shows that nothing more is logged.
  run.Step(3);

  EXPECT_EQ(host.log, (std::vector<std::string>{"step1@1", "step2@2"}));
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(host.framesAlive, 0);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  // At half speed one scaled second takes two real ones. With 60 frames to the second the real
  // wait ends in frame 60 and the scaled one in frame 120. A zero delay still waits for the next
  // frame.
  Time::SetTimeScale(0.5f);
  host.StartCoroutine(host.Waiting([] { return WaitForSeconds(1); }, "scaled"));
  host.StartCoroutine(host.Waiting([] { return WaitForSecondsRealtime(1); }, "real"));
  host.StartCoroutine(host.Waiting([] { return Delay(0, TimeBase::Scaled); }, "zero"));

  run.Step(130);

  EXPECT_EQ(host.log, (std::vector<std::string>{"zero@1", "real@60", "scaled@120"}));
}

TEST_F(RoutineTest, ARealtimeWaitSeesTimeThatPassesBetweenFrames) {
  host.StartCoroutine(host.Waiting([] { return WaitForSecondsRealtime(5); }, "real"));
  host.StartCoroutine(host.Waiting([] { return WaitForSeconds(5); }, "scaled"));

  // Ten seconds pass on the real clock without a frame. The scaled clock gains only the one frame
  // stepped below, so its five-second wait stays pending.
  run.AdvanceRealTime(10);
  run.Step();

  EXPECT_EQ(host.log, (std::vector<std::string>{"real@1"}));
}

TEST_F(RoutineTest, AConditionThatHoldsGoesOnAtOnceElseItIsCheckedEachFrame) {
  bool open = false;
  std::vector<int> passed;
  // The coroutine reads its captures through this lambda object, which must therefore outlive it.
  // Keeping it in a named variable ensures that; a temporary would be gone after the first wait.
  auto waiter = [&](bool inverted) -> Routine {
    const auto closed = [&] { return !open; };
    const auto opened = [&] { return open; };
    if (inverted) {
      // Waiting while closed and waiting until opened state the same condition, so both routines
      // should pass in the same frame.
      co_await WaitWhile(closed);
    } else {
      co_await WaitUntil(opened);
    }
    passed.push_back(Time::FrameCount());
  };
  open = true;
  host.StartCoroutine(waiter(false));
  // The condition already holds, so the routine passes inside StartCoroutine, before any frame has
  // run.
  EXPECT_EQ(passed, (std::vector<int>{0}));
  open = false;
  host.StartCoroutine(waiter(false));
  host.StartCoroutine(waiter(true));

  run.Step(3);
  // Opened after frame 3, so the check in frame 4 is the first to succeed.
  open = true;
  run.Step();

  EXPECT_EQ(passed, (std::vector<int>{0, 4, 4}));
}

TEST_F(RoutineTest, ANestedRoutineRunsOnTheSameOwnerAndTheOuterGoesOnWhenItEnds) {
  host.StartCoroutine(host.Outer(false, false));
  run.Step(2);

  // Inner ends and Outer goes on within frame 1; returning from a nested routine costs no extra
  // frame.
  EXPECT_EQ(host.log, (std::vector<std::string>{"outer starts", "inner@1", "outer ends@1"}));
  EXPECT_EQ(host.framesAlive, 0);
}

TEST_F(RoutineTest, ANestedFailureReachesTheOuterRoutineWhichMayCatchIt) {
  LogCapture capture;
  host.StartCoroutine(host.Outer(true, true));
  run.Step();

  EXPECT_EQ(host.log,
            (std::vector<std::string>{"outer starts", "inner@1", "caught inner failed", "outer ends@1"}));
  // An exception caught by the outer routine counts as handled and leaves no log line.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(RoutineTest, AnUncaughtFailureIsLoggedAndEndsOnlyThatRoutine) {
  LogCapture capture;
  Coroutine failing = host.StartCoroutine(host.Outer(true, false));
  Coroutine healthy = host.StartCoroutine(host.Counting(3));

  run.Step(3);

  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "inner failed"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(healthy.IsRunning());
  // The exception skips Outer's last line, while the counting routine keeps its full sequence.
  EXPECT_EQ(host.log, (std::vector<std::string>{"outer starts", "inner@1", "step1@1", "step2@2", "step3@3"}));
  EXPECT_EQ(host.framesAlive, 0);
}

TEST_F(RoutineTest, StoppingASuspendedRoutineDestroysItsFramesIncludingNestedOnes) {
  Coroutine nested = host.StartCoroutine(host.Outer(false, false));
  Coroutine counting = host.StartCoroutine(host.Counting(5));
  // Three frames are alive: Outer, the Inner it awaits, and Counting.
  EXPECT_EQ(host.framesAlive, 3);

  // Stopping the outer routine releases its nested one as well, so the count falls by two.
  host.StopCoroutine(nested);
  EXPECT_EQ(host.framesAlive, 1);
  host.StopAllCoroutines();
  run.Step(2);

  EXPECT_EQ(host.framesAlive, 0);
  EXPECT_FALSE(counting.IsRunning());
  EXPECT_EQ(host.log, (std::vector<std::string>{"outer starts"}));
}

TEST_F(RoutineTest, RoutinesEndWhenTheirOwnerIsDisabledDeactivatedOrDestroyed) {
  using Action = std::function<void(Host&)>;
  const std::vector<std::pair<std::string, Action>> endings = {
      {"disabled", [](Host& h) { h.SetEnabled(false); }},
      {"deactivated", [](Host& h) { h.gameObject().SetActive(false); }},
      {"parent deactivated",
       [](Host& h) {
         // Only the parent is switched off here; the owner stops because it is no longer active in
         // the tree, though its own flag is untouched.
         GameObject& parent = GameObject::Create("Parent");
         h.gameObject().SetParent(&parent);
         parent.SetActive(false);
       }},
      {"destroyed", [](Host& h) { Destroy(h.gameObject()); }},
  };
  for (const auto& [name, end] : endings) {
    // A new scenario for each ending starts the frame count afresh, so "step1@1" is right for each
    // of them.
    Scenario fresh;
    Host& owner = GameObject::Create("Owner").AddComponent<Host>();
    Coroutine routine = owner.StartCoroutine(owner.Counting(10));
    fresh.Step();

    end(owner);
    fresh.Step(3);

    EXPECT_FALSE(routine.IsRunning()) << name;
    // A destroyed host takes its log and counter with it, so these are read only for the other
    // endings. The handle can still be asked.
    if (name != "destroyed") {
      EXPECT_EQ(owner.log, (std::vector<std::string>{"step1@1"})) << name;
      EXPECT_EQ(owner.framesAlive, 0) << name;
    }
  }
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndIsThenDestroyed) {
  Coroutine routine = host.StartCoroutine(host.DeactivatesItsObject());
  run.Step(3);

  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(host.log, (std::vector<std::string>{"still running until the next wait"}));
  EXPECT_EQ(host.framesAlive, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefusedWithAnError) {
  host.SetEnabled(false);
  LogCapture capture;

  Coroutine routine = host.StartCoroutine(host.Counting(1));

  // A refused start returns an empty handle, and no coroutine frame is left behind.
  EXPECT_FALSE(routine);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "StartCoroutine on 'Host'"));
  EXPECT_EQ(host.framesAlive, 0);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineResumesAfterItEndsOrIsStopped) {
  Coroutine counting = host.StartCoroutine(host.Counting(2));
  Coroutine endless = host.StartCoroutine(host.Counting(100));
  // The handle and the label are copied into the coroutine frame. The lambda must outlive its
  // routines, as it holds the captures.
  auto watcher = [&](Coroutine watched, std::string label) -> Routine {
    co_await watched;
    host.log.push_back(label + "@" + std::to_string(Time::FrameCount()));
  };
  host.StartCoroutine(watcher(counting, "counted"));
  host.StartCoroutine(watcher(endless, "stopped"));

  run.Step(3);
  // Being stopped also counts as an end for whoever awaits the routine, so the watcher resumes in
  // frame 4.
  host.StopCoroutine(endless);
  run.Step();

  // Searched for because the endless routine's steps are mixed into the same log. Counting ends in
  // frame 2 and its watcher goes on in frame 3.
  EXPECT_NE(std::find(host.log.begin(), host.log.end(), "counted@3"), host.log.end());
  EXPECT_EQ(host.log.back(), "stopped@4");
}

TEST_F(RoutineTest, AnEndOfFrameWaitStartedBetweenFramesResumesAtTheEndOfTheNextFrame) {
  auto routine = [&]() -> Routine {
    co_await WaitForEndOfFrame();
    host.log.push_back("end of " + std::to_string(Time::FrameCount()));
    // Awaited at the end of frame 1, this resumes at the end of frame 2 and not again in the same
    // frame.
    co_await WaitForEndOfFrame();
    host.log.push_back("end of " + std::to_string(Time::FrameCount()));
  };
  host.StartCoroutine(routine());
  run.Step(2);

  EXPECT_EQ(host.log, (std::vector<std::string>{"end of 1", "end of 2"}));
}

struct InvokeTest : RoutineTest {
  std::vector<std::string> calls;
  std::function<void()> Note(std::string label) {
    // The label is copied, but the frame number is read when the call runs, not when it is
    // scheduled.
    return [this, label] { calls.push_back(label + "@" + std::to_string(Time::FrameCount())); };
  }
};

TEST_F(InvokeTest, DelayedCallsRunOnScaledTimeAndRepeatOncePerFrameAtMost) {
  host.Invoke("once", 0.5, Note("once"));
  host.InvokeRepeating("tick", 0, 1.0 / 30, Note("tick"));
  EXPECT_TRUE(host.IsInvoking("once"));
  EXPECT_TRUE(host.IsInvoking());

  // Ticks fall due at 0, 1/30 and 2/30 s, which is at frames 1, 2 and 4. Due times count from the
  // schedule, not from the last run, or the third tick would slip.
  run.Step(4);
  // This frame lasts half a second. Both calls are due, and they run in the order they were
  // scheduled, though the tick was due earlier.
  run.Step(1, 0.5);

  // The 0.5 s frame catches up on one tick only.
  EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "tick@2", "tick@4", "once@5", "tick@5"}));
  EXPECT_FALSE(host.IsInvoking("once"));
}

TEST_F(InvokeTest, CancelInvokeStopsByNameOrAll) {
  host.Invoke("a", 0.1, Note("a"));
  host.Invoke("b", 0.1, Note("b"));
  host.Invoke("c", 0.1, Note("c"));
  host.CancelInvoke("a");
  EXPECT_FALSE(host.IsInvoking("a"));
  // A delay of 0.1 s is six frames, so ten are enough for the two calls left.
  run.Step(10);
  host.InvokeRepeating("d", 0, 1, Note("d"));
  // Without a name it cancels all pending calls, including "d", which would have run in the next
  // frame.
  host.CancelInvoke();
  run.Step(100);

  EXPECT_EQ(calls, (std::vector<std::string>{"b@6", "c@6"}));
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(InvokeTest, DelayedCallsEndWithTheirOwnerAndAreRefusedWhileItIsDisabled) {
  host.InvokeRepeating("tick", 0, 0.01, Note("tick"));
  run.Step();
  host.SetEnabled(false);
  run.Step();
  LogCapture capture;
  host.Invoke("refused", 0, Note("refused"));
  // Enabling again brings back neither the repeating call nor the refused one.
  host.SetEnabled(true);
  run.Step();

  EXPECT_EQ(calls, (std::vector<std::string>{"tick@1"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Invoke of 'refused'"));
}

TEST_F(InvokeTest, AThrowingDelayedCallIsLoggedAndKeepsRepeating) {
  // Hides the fixture's list of the same name; here only the number of runs matters.
  int calls = 0;
  host.InvokeRepeating("fragile", 0, 0.01, [&] {
    ++calls;
    throw std::runtime_error("tick failed");
  });
  LogCapture capture;
  run.Step(2);

  // The interval is shorter than a frame, so the call runs once in each of the two frames, the
  // second time despite the first exception.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "tick failed"));
}

}  // namespace
}  // namespace engine
