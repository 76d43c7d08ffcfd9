// Tasks: completion from any thread, continuations and coroutines resumed on the main thread.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Process.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"
#include "engine/Task.h"
#include "engine/Time.h"

namespace engine {
namespace {

// An empty component: StartCoroutine is called on a component, so tests with a Routine need some
// host for it.
class Host : public Component {};

// The task is taken by value so that the coroutine's frame keeps its own handle. Callers pass a
// temporary, which would be gone by the time a reference was used after the first suspension.
Task<int> Doubled(Task<int> input) {
  co_return 2 * co_await input;
}

Task<bool> DelayedTrue(double seconds, TimeBase base) {
  co_await Delay(seconds, base);
  co_return true;
}

// Awaiting a frame first lets the caller receive the task while it is still running; the throw
// then happens on resumption and can reach the caller only through the task.
Task<void> Failing() {
  co_await NextFrame();
  throw std::runtime_error("no network");
}

TEST(TaskTest, AContinuationOfATaskCompletedOnAnotherThreadRunsOnTheMainThreadInALaterFrame) {
  Scenario run;
  TaskCompletionSource<std::string> source;
  std::thread::id ranOn;
  std::string value;
  // No frame has the number -1, so this value means that the continuation has not run.
  int frame = -1;
  source.GetTask().ContinueWithOnMainThread([&](const Task<std::string>& task) {
    ranOn = std::this_thread::get_id();
    value = task.Result();
    frame = Time::FrameCount();
  });

  std::thread worker([&] { source.SetResult("token"); });
  worker.join();
  // After the join the result is certainly set, yet the continuation has only been queued. It runs
  // inside the Step below, which is frame 1.
  EXPECT_EQ(frame, -1);
  run.Step();

  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(value, "token");
  EXPECT_EQ(frame, 1);
}

TEST(TaskTest, AContinuationAddedAfterCompletionRunsAtTheNextDrain) {
  Scenario run;
  Task<int> done = Task<int>::FromResult(7);
  int seen = 0;
  done.ContinueWithOnMainThread([&](const Task<int>& task) { seen = task.Result(); });
  // Even on the main thread and with the result at hand, the continuation is not called from
  // within ContinueWithOnMainThread.
  EXPECT_EQ(seen, 0);
  run.Step();
  EXPECT_EQ(seen, 7);
}

TEST(TaskTest, ResultAndStatusDescribeEachOutcome) {
  Scenario run;
  TaskCompletionSource<int> running;
  TaskCompletionSource<int> failed;
  failed.SetException(std::make_exception_ptr(std::runtime_error("denied")));
  TaskCompletionSource<int> canceled;
  canceled.SetCanceled();

  EXPECT_FALSE(running.GetTask().IsCompleted());
  EXPECT_THROW(running.GetTask().Result(), std::logic_error);
  EXPECT_TRUE(failed.GetTask().IsFaulted());
  EXPECT_TRUE(failed.GetTask().IsCompleted());
  EXPECT_THROW(failed.GetTask().Result(), std::runtime_error);
  EXPECT_NE(failed.GetTask().Exception(), nullptr);
  EXPECT_TRUE(canceled.GetTask().IsCanceled());
  EXPECT_FALSE(canceled.GetTask().IsFaulted());
  EXPECT_THROW(canceled.GetTask().Result(), TaskCanceledError);
  // A source takes one outcome only. On a second one TrySetResult answers false, while SetResult
  // throws std::logic_error.
  EXPECT_FALSE(failed.TrySetResult(1));
  EXPECT_THROW(canceled.SetResult(1), std::logic_error);
  EXPECT_FALSE(Task<int>().IsValid());
}

TEST(TaskTest, ATaskCoroutineAwaitsAnotherTaskAndResumesOnTheMainThread) {
  Scenario run;
  TaskCompletionSource<int> source;
  Task<int> doubled = Doubled(source.GetTask());
  EXPECT_FALSE(doubled.IsCompleted());

  std::thread worker([&] { source.SetResult(21); });
  worker.join();
  EXPECT_FALSE(doubled.IsCompleted());
  run.Step();

  EXPECT_TRUE(doubled.IsCompletedSuccessfully());
  EXPECT_EQ(doubled.Result(), 42);
}

TEST(TaskTest, ADelayCountsOnTheClockItNames) {
  Scenario run;
  // With the scale at 0 the scaled clock stands still, so two seconds of frames outlast the real
  // delay of one second but add nothing to the scaled one.
  Time::SetTimeScale(0);
  Task<bool> scaled = DelayedTrue(1, TimeBase::Scaled);
  Task<bool> real = DelayedTrue(1, TimeBase::Real);

  run.RunFor(2);

  EXPECT_TRUE(real.IsCompleted());
  EXPECT_TRUE(real.Result());
  EXPECT_FALSE(scaled.IsCompleted());
}

TEST(TaskTest, AFailureInATaskCoroutineFaultsItsTaskAndReachesItsAwaiter) {
  Scenario run;
  Host& host = GameObject::Create("Host").AddComponent<Host>();
  std::string caught;
  // The coroutine reaches its captures through this closure, so the closure must outlive it. A
  // lambda called as a temporary would be destroyed before the first resumption.
  auto routine = [&]() -> Routine {
    try {
      co_await Failing();
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
  };
  // A second, independent call of Failing: this one is watched through its handle, the one inside
  // the routine through its awaiter.
  Task<void> failing = Failing();
  host.StartCoroutine(routine());

  run.Step(3);

  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_EQ(caught, "no network");
}

TEST(TaskTest, ARoutineAwaitingATaskGetsItsValue) {
  Scenario run;
  Host& host = GameObject::Create("Host").AddComponent<Host>();
  TaskCompletionSource<int> source;
  int got = 0;
  auto routine = [&]() -> Routine { got = co_await source.GetTask(); };
  host.StartCoroutine(routine());
  run.Step();
  source.SetResult(5);
  // The result was set on the main thread while the routine was waiting, and still the routine is
  // not resumed inside SetResult, only by the next Step.
  EXPECT_EQ(got, 0);
  run.Step();
  EXPECT_EQ(got, 5);
}

TEST(TaskTest, WorkQueuedForAnEndedRunIsDropped) {
  // The source is declared outside the block so that it outlives the first run and can complete
  // during the next one, with the old continuation still attached.
  TaskCompletionSource<int> source;
  int calls = 0;
  {
    Scenario run;
    source.GetTask().ContinueWithOnMainThread([&](const Task<int>&) { ++calls; });
    MainThreadQueue::Post([&] { ++calls; });
  }
  Scenario next;
  source.SetResult(1);
  next.Step();

  EXPECT_EQ(calls, 0);
}

TEST(TaskTest, TheMainThreadQueueRunsActionsInOrderAndAThrowingOneLeavesTheRestForTheNextFrame) {
  Scenario run;
  std::vector<std::string> order;
  std::thread worker([&] {
    MainThreadQueue::Post([&] {
      order.push_back("first");
      MainThreadQueue::Post([&] { order.push_back("posted while draining"); });
    });
    // This action ends the first frame's drain. What is left is "second", followed by the action
    // that "first" posted meanwhile, and the next frame runs them in that order.
    MainThreadQueue::Post([&] { throw std::runtime_error("action failed"); });
    MainThreadQueue::Post([&] { order.push_back("second"); });
  });
  worker.join();
  LogCapture capture;

  run.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "action failed"));

  run.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "posted while draining"}));
}

TEST(TaskTest, AResetDestroysSuspendedTaskCoroutines) {
  // Lives in the coroutine's frame and counts itself in the test's variable, so the count shows
  // whether the frame still exists.
  struct Sentinel {
    int& alive;
    explicit Sentinel(int& a) : alive(a) { ++alive; }
    ~Sentinel() { --alive; }
  };
  int alive = 0;
  auto waiting = [&]() -> Task<void> {
    Sentinel sentinel(alive);
    // No frame is ever stepped, so the coroutine is still suspended here when the run ends, and
    // only the destruction of its frame can bring the count back to 0.
    co_await Delay(100, TimeBase::Real);
  };
  {
    Scenario run;
    Task<void> task = waiting();
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(MainThreadQueueTest, OnlyTheProgramsStartingThreadIsTheMainThread) {
  EXPECT_TRUE(MainThreadQueue::IsMainThread());
  // Starts as true so that only an answer from the worker can make the check pass. The join orders
  // the worker's write before the read, so a plain bool will do.
  bool onWorker = true;
  std::thread worker([&onWorker] { onWorker = MainThreadQueue::IsMainThread(); });
  worker.join();
  EXPECT_FALSE(onWorker);
}

}  // namespace
}  // namespace engine
