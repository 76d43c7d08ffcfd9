// The headless harness that drives the real frame loop under a virtual clock; every test suite steps with it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Clock.h"

namespace engine {

class Scenario {
 public:
  static constexpr double kFrameDelta = 1.0 / 60.0;

  // Begins a new run: resets the process and installs a fresh virtual clock.
  Scenario();
  // Ends the run (Process::Reset), so that no object outlives the test; declare what the run's objects refer
  // to before the scenario.
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  VirtualClock& Clock() { return *clock_; }
  // Runs the start-up hooks around the first scene, as the program starts.
  void Boot(std::string_view firstScene);
  // Each frame: real time moves on by `delta`, then the frame runs with that delta.
  void Step(int frames = 1, double delta = kFrameDelta);
  // Steps whole frames until at least `seconds` of real time have passed.
  void RunFor(double seconds, double delta = kFrameDelta);
  // Real time passes without a frame (the device asleep, a slow call).
  void AdvanceRealTime(double seconds);
  // Steps until `condition` holds, checking it before each frame and after the last; false when it still does
  // not hold after maxFrames frames.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames, double delta = kFrameDelta);
  // The program's pause, focus and quit notices, delivered between frames.
  void Pause(bool paused);
  void Focus(bool focused);
  // Sends OnApplicationQuit to every component, as the program loop does when it ends.
  void Quit();

 private:
  std::shared_ptr<VirtualClock> clock_;
};

}  // namespace engine
