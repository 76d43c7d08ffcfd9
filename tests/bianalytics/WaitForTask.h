// Steps frames until a task has ended, in real time too, for work that runs on worker threads.
#pragma once

#include <chrono>
#include <thread>

#include "engine/Scenario.h"
#include "engine/Task.h"

namespace bianalytics::testing {

// Whether the task ended within ten seconds.
template <class T>
bool WaitForTask(engine::Scenario& scenario, const engine::Task<T>& task) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    scenario.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  scenario.Step();
  return task.IsCompleted();
}

}  // namespace bianalytics::testing
