// Work on worker threads: it runs off the main thread, its task ends with its failure, and a continuation
// comes back on the main thread.
#include "engine/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Scenario.h"

namespace engine {
namespace {

// Steps the main thread until `done` holds or ten seconds pass: a worker posts a task's continuations just
// after the task reads as completed, so one step after completion can come too early.
template <class Done>
bool StepUntil(Scenario& scenario, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    scenario.Step();
  }
  return done();
}

bool WaitUntilCompleted(Scenario& scenario, const Task<void>& task) {
  return StepUntil(scenario, [&] { return task.IsCompleted(); });
}

TEST(WorkerThreadsTest, WorkRunsOffTheMainThreadAndIsContinuedOnIt) {
  Scenario scenario;
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id worker;
  std::thread::id continued;
  Task<void> task = RunOnWorkerThread([&] { worker = std::this_thread::get_id(); });
  task.ContinueWithOnMainThread([&](const Task<void>&) { continued = std::this_thread::get_id(); });
  ASSERT_TRUE(StepUntil(scenario, [&] { return continued != std::thread::id(); }));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_NE(worker, main);
  EXPECT_EQ(continued, main);
}

TEST(WorkerThreadsTest, AFailureEndsTheTaskWithItAndOneLongJobHoldsUpNoOther) {
  Scenario scenario;
  std::atomic<bool> release{false};
  Task<void> slow = RunOnWorkerThread([&] {
    while (!release) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  Task<void> failing = RunOnWorkerThread([] { throw std::runtime_error("disk"); });
  ASSERT_TRUE(WaitUntilCompleted(scenario, failing));
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.ThrowUnlessSucceeded(), std::runtime_error);
  EXPECT_FALSE(slow.IsCompleted());
  release = true;
  ASSERT_TRUE(WaitUntilCompleted(scenario, slow));
}

}  // namespace
}  // namespace engine
