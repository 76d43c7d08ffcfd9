// The program's frame loop: frames on the process clock, paced to the target frame rate, until quit.
#pragma once

#include <functional>

namespace engine {

struct MainLoopOptions {
  int maxFrames = 0;  // = 0  run until Application::Quit; else stop after this many frames
  // Set: while the picture stands still the loop calls it with the seconds until the next known due timer
  // (at most a quarter second), and it returns early when input arrives. Unset: frames never pause.
  std::function<void(double seconds)> waitForInput = nullptr;
  // Any thread: makes a waitForInput call in progress (or the next one) return at once. Called whenever work
  // is handed to the main thread, so an answer from another thread is not left waiting on a still screen.
  std::function<void()> wake = nullptr;
};

class MainLoop {
 public:
  // Runs frames with the measured real delta (at most 1/3 s), sleeping on the clock to honour the target
  // frame rate or vertical sync (or waiting for input while nothing moves), until quit is requested or
  // maxFrames have run; then sends OnApplicationQuit to every component and ends the run as Process::Reset
  // does. Returns the number of frames run.
  static int Run(const MainLoopOptions& options = {});
  // Any thread: ends the running loop's wait for input (through MainLoopOptions::wake); nothing without one.
  static void Wake();
};

}  // namespace engine
