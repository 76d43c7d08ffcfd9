// The program's frame loop: frames on the process clock, paced to the target frame rate, until quit.
#pragma once

#include <functional>

namespace engine {

struct MainLoopOptions {
  int maxFrames = 0;  // = 0  run until Application::Quit; else stop after this many frames
  // Set: while the picture stands still the loop calls it with the seconds until the next known due timer
  // (at most a quarter second), and it returns early when input arrives. Unset: frames never pause.
  std::function<void(double seconds)> waitForInput = nullptr;
};

class MainLoop {
 public:
  // Runs frames with the measured real delta (at most 1/3 s), sleeping on the clock to honour the target
  // frame rate or vertical sync (or waiting for input while nothing moves), until quit is requested or
  // maxFrames have run; then sends OnApplicationQuit to every component and ends the run as Process::Reset
  // does. Returns the number of frames run.
  static int Run(const MainLoopOptions& options = {});
};

}  // namespace engine
