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

bool WaitUntilCompleted(Scenario& scenario, const Task<void>& task) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  scenario.Step();
  return task.IsCompleted();
}

TEST(WorkerThreadsTest, WorkRunsOffTheMainThreadAndIsContinuedOnIt) {
  Scenario scenario;
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id worker;
  std::thread::id continued;
  Task<void> task = RunOnWorkerThread([&] { worker = std::this_thread::get_id(); });
  task.ContinueWithOnMainThread([&](const Task<void>&) { continued = std::this_thread::get_id(); });
  ASSERT_TRUE(WaitUntilCompleted(scenario, task));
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
