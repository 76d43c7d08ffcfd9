// The program's frame loop: frames on the process clock, paced to the target frame rate, until quit.
#pragma once

namespace engine {

struct MainLoopOptions {
  int maxFrames = 0;  // = 0  run until Application::Quit; else stop after this many frames
};

class MainLoop {
 public:
  // Runs frames with the measured real delta (at most 1/3 s), sleeping on the clock to honour the target
  // frame rate or vertical sync, until quit is requested or maxFrames have run; then sends OnApplicationQuit
  // to every component and ends the run as Process::Reset does. Returns the number of frames run.
  static int Run(const MainLoopOptions& options = {});
};

}  // namespace engine
