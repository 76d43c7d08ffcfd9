// Work handed to the main thread from any thread, run at a fixed point of the frame.
#pragma once

#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  // Any thread: runs `action` on the main thread at the next drain, which follows the Update stage of each
  // frame and opens the routines stage; actions run in order of posting, and one posted during a drain runs
  // in the same drain. An action's exception is logged as an exception line and ends that frame's drain: the
  // actions behind it run in the next frame. Actions still queued when the process resets are dropped.
  static void Post(std::function<void()> action);
  // Whether the caller runs on the main thread: the thread that started the program.
  static bool IsMainThread();
};

}  // namespace engine
