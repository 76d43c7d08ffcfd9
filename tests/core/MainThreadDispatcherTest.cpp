// Tests of running actions handed over from any thread on the main thread.
#include "core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Orvalle/MainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Waits.h"

namespace {

// Covers the hand-over of work to the main thread: any thread may queue an action, and stepping a
// frame drains the queue in order. Plain actions, actions with a task and whole routines go
// through the same queue and differ in how a failure or a pause is handled. The dispatcher must
// exist before anything is queued, which is why the fixture sets it up ahead of each test. The
// last two tests do without the fixture to begin with no dispatcher.
class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadDispatcher::Initialize(); }
  engine::Scenario scenario_;
  std::vector<std::string> calls_;
};

TEST_F(MainThreadDispatcherTest, ActionsQueuedFromAWorkerRunInTheNextFrameInOrder) {
  std::thread worker([this] {
    MainThreadDispatcher::Enqueue([this] { calls_.push_back("first"); });
    MainThreadDispatcher::Enqueue([this] { calls_.push_back("second"); });
  });
  // With the worker finished, both actions are certainly queued, so the empty list shows that
  // queueing alone runs nothing.
  worker.join();
  EXPECT_TRUE(calls_.empty());
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadDispatcherTest, AnActionQueuedByAnActionRunsInTheSameDrain) {
  MainThreadDispatcher::Enqueue([this] {
    calls_.push_back("outer");
    // Queued while the drain is running: the call must not block on the queue, and the drain picks
    // up the new action before the frame ends.
    MainThreadDispatcher::Enqueue([this] { calls_.push_back("inner"); });
  });
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadDispatcherTest, AThrowingAsyncActionFailsItsTaskAndTheNextActionStillRuns) {
  engine::Task<bool> failing =
      MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("no luck"); });
  engine::Task<bool> fine = MainThreadDispatcher::EnqueueAsync([this] { calls_.push_back("next"); });
  scenario_.Step();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_TRUE(fine.IsCompletedSuccessfully());
  EXPECT_TRUE(fine.Result());
  EXPECT_EQ(calls_, (std::vector<std::string>{"next"}));
}

TEST_F(MainThreadDispatcherTest, AThrowingActionEndsTheDrainAndTheRestRunsNextFrame) {
  engine::LogCapture capture;
  // There is no task to carry this exception, so it is logged and ends the drain. The action
  // behind it stays queued and is not lost.
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken action"); });
  MainThreadDispatcher::Enqueue([this] { calls_.push_back("behind"); });
  scenario_.Step();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "broken action"));
  EXPECT_TRUE(calls_.empty());
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"behind"}));
}

TEST_F(MainThreadDispatcherTest, AQueuedRoutineStartsInTheDrainAndGoesOnFrameByFrame) {
  // The list is passed as an argument and not captured: a capture would live in the temporary
  // lambda, which is gone by the time the routine resumes after its wait.
  MainThreadDispatcher::Enqueue([](std::vector<std::string>& calls) -> engine::Routine {
    calls.push_back("step 1");
    co_await engine::NextFrame();
    calls.push_back("step 2");
  }(calls_));
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"step 1"}));
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"step 1", "step 2"}));
}

TEST_F(MainThreadDispatcherTest, ActionsFromEightThreadsAllRunOnceInOrderPerThreadOnTheMainThread) {
  constexpr int kThreads = 8;
  constexpr int kActions = 500;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::map<int, std::vector<int>> seen;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is copied because the loop variable moves on while the worker runs.
    workers.emplace_back([&, t] {
      for (int i = 0; i < kActions; ++i) {
        MainThreadDispatcher::Enqueue([&, t, i] {
          // The flag and the map have no lock of their own; they rely on the actions running one
          // after another on the main thread, which is the very thing under test.
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          seen[t].push_back(i);
        });
      }
    });
  }
  // Drain while the workers are still producing, as the program would.
  for (int frame = 0; frame < 3; ++frame) {
    scenario_.Step();
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  // All workers have ended, so every action is queued by now and one last drain takes whatever the
  // earlier frames left.
  scenario_.Step();

  EXPECT_TRUE(allOnMain);
  for (int t = 0; t < kThreads; ++t) {
    std::vector<int> expected(kActions);
    for (int i = 0; i < kActions; ++i) {
      expected[i] = i;
    }
    // Order is promised only within one thread. Comparing with 0 to 499 also shows up an action
    // that was lost or run twice.
    EXPECT_EQ(seen[t], expected) << "thread " << t;
  }
}

TEST_F(MainThreadDispatcherTest, ASecondDispatcherDoesNotReplaceTheFirst) {
  engine::GameObject* first = engine::GameObject::Find(MainThreadDispatcher::ObjectName);
  ASSERT_NE(first, nullptr);
  // Neither a repeated Initialize nor a second component that comes and goes may take over or
  // clear the current instance.
  MainThreadDispatcher::Initialize();
  engine::GameObject& second = engine::GameObject::Create("Another dispatcher");
  second.AddComponent<MainThreadDispatcher>();
  engine::Destroy(second);
  scenario_.Step();

  MainThreadDispatcher::Enqueue([this] { calls_.push_back("still served"); });
  scenario_.Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"still served"}));
}

TEST(MainThreadDispatcherMissingTest, QueueingBeforeTheDispatcherExistsThrowsAndQueuesNothing) {
  engine::Scenario scenario;
  engine::LogCapture capture;
  bool ran = false;
  EXPECT_THROW(MainThreadDispatcher::Enqueue([&ran] { ran = true; }), std::runtime_error);
  EXPECT_THROW(MainThreadDispatcher::EnqueueAsync([&ran] { ran = true; }), std::runtime_error);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no dispatcher object was found"));

  MainThreadDispatcher::Initialize();
  // The dispatcher exists now, and two frames pass without the refused actions running, so they
  // were not kept for later.
  scenario.Step(2);
  EXPECT_FALSE(ran);
}

TEST(OrvalleMainThreadDispatcherTest, UsersCreateItOnDemandAndItServesLikeTheGameOne) {
  engine::Scenario scenario;
  EXPECT_FALSE(Orvalle::MainThreadDispatcher::Exists());
  // Instance does not create the object; a user has to check Exists and add the component first.
  EXPECT_THROW(Orvalle::MainThreadDispatcher::Instance(), std::runtime_error);

  engine::GameObject::Create("Orvalle dispatcher").AddComponent<Orvalle::MainThreadDispatcher>();
  ASSERT_TRUE(Orvalle::MainThreadDispatcher::Exists());
  int runs = 0;
  Orvalle::MainThreadDispatcher& dispatcher = Orvalle::MainThreadDispatcher::Instance();
  // The worker only queues; the counter itself is changed during the step on this thread, so it
  // needs no lock.
  std::thread worker([&] { dispatcher.Enqueue([&runs] { ++runs; }); });
  worker.join();
  scenario.Step();
  EXPECT_EQ(runs, 1);
}

}  // namespace
