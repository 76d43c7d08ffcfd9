// Steps a scenario while a real transfer on loopback completes in wall-clock time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Scenario.h"

namespace engine::testing {

// Steps one frame at a time until `done` holds; false when it still does not after `limit` of wall-clock time
// (a hung transfer fails the test instead of hanging it).
inline bool StepUntilReal(Scenario& scenario, const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    scenario.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace engine::testing
