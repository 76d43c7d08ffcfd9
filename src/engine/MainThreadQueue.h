// Work handed to the main thread from any thread, run at a fixed point of the frame.
#pragma once

#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  // Any thread: runs `action` on the main thread at the next drain, which opens the routines stage of each
  // frame; actions run in order of posting, and one posted during a drain runs in the same drain. An action's
  // exception is logged and the drain goes on. Actions still queued when the process resets are dropped.
  static void Post(std::function<void()> action);
};

}  // namespace engine
