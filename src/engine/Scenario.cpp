// The headless harness: frames on a virtual clock.
#include "engine/Scenario.h"

#include "engine/Application.h"
#include "engine/Process.h"
#include "engine/StartupHooks.h"
#include "engine/Time.h"
#include "engine/detail/FrameLoop.h"

namespace engine {

// Steps the frame loop by hand on a clock shared with Time. Step is the one place that runs
// frames: RunFor and RunUntil call it one frame at a time, and it moves the clock first, so code
// in a frame already sees the new time.
Scenario::Scenario() : clock_(std::make_shared<VirtualClock>()) {
  Process::Reset();
  Time::SetClock(clock_);
}

Scenario::~Scenario() {
  Process::Reset();
}

void Scenario::Boot(std::string_view firstScene) {
  StartupHooks::Run(firstScene);
}

void Scenario::Step(int frames, double delta) {
  for (int i = 0; i < frames; ++i) {
    clock_->Advance(delta);
    detail::RunFrame(delta);
  }
}

void Scenario::RunFor(double seconds, double delta) {
  const double until = clock_->RealSeconds() + seconds;
  // The tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1 second and
  // would otherwise cost a 61st frame. The delta must be positive for the loop to end.
  while (clock_->RealSeconds() + 1e-9 < until) {
    Step(1, delta);
  }
}

void Scenario::AdvanceRealTime(double seconds) {
  clock_->Advance(seconds);
}

// With maxFrames 3 the condition is called at most four times; with 0 it is checked once and no
// frame runs.
bool Scenario::RunUntil(const std::function<bool()>& condition, int maxFrames, double delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) {
      return true;
    }
    Step(1, delta);
  }
  return condition();
}

void Scenario::Pause(bool paused) {
  Application::SetPaused(paused);
}
void Scenario::Focus(bool focused) {
  Application::SetFocused(focused);
}
void Scenario::Quit() {
  detail::SendApplicationQuit();
}

}  // namespace engine
