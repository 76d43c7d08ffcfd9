// The program's frame loop on the process clock.
#include "engine/MainLoop.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/Application.h"
#include "engine/Presenter.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/detail/FrameLoop.h"

namespace engine {
namespace {

// As the engine caps it, so that a stall does not make one huge step.
constexpr double kMaximumDelta = 1.0 / 3.0;
constexpr double kLongestIdle = 0.25;

double FrameInterval() {
  if (Application::TargetFrameRate() > 0) {
    return 1.0 / Application::TargetFrameRate();
  }
  if (Application::VSyncCount() > 0) {
    return Application::VSyncCount() / 60.0;
  }
  return 0;
}

// The running loop's waker, read by posting threads.
struct Waker {
  std::mutex mutex;
  std::function<void()> wake;
};

Waker& CurrentWaker() {
  static Waker waker;
  return waker;
}

void SetWaker(std::function<void()> wake) {
  Waker& waker = CurrentWaker();
  std::lock_guard lock(waker.mutex);
  waker.wake = std::move(wake);
}

}  // namespace

void MainLoop::Wake() {
  Waker& waker = CurrentWaker();
  std::lock_guard lock(waker.mutex);
  if (waker.wake) {
    waker.wake();
  }
}

int MainLoop::Run(const MainLoopOptions& options) {
  Clock& clock = Time::GetClock();
  double last = clock.RealSeconds();
  int frames = 0;
  SetWaker(options.wake);
  while (!Application::IsQuitRequested() && (options.maxFrames == 0 || frames < options.maxFrames)) {
    if (const double interval = FrameInterval(); interval > 0) {
      clock.SleepUntil(last + interval);
    }
    const double now = clock.RealSeconds();
    detail::RunFrame(std::min(now - last, kMaximumDelta));
    last = now;
    ++frames;
    // A still picture needs no new frame before input or a timer: the frames of a waiting program cost
    // nothing. Conditions polled each frame are still looked at a few times a second.
    if (options.waitForInput && !Presenter::LastFrameDrawn() && !Application::IsQuitRequested()) {
      if (const double idle = detail::IdleSeconds(kLongestIdle); idle > FrameInterval()) {
        options.waitForInput(idle - (clock.RealSeconds() - now));
      }
    }
  }
  SetWaker(nullptr);
  detail::SendApplicationQuit();
  Process::Reset();
  return frames;
}

}  // namespace engine
