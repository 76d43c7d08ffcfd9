// Stages of the frame that layers above the core fill in: input sampling, interface event dispatch,
// presenting.
#pragma once

#include <functional>

#include "engine/Subscription.h"

namespace engine {

// The frame, in order: advance clocks → SampleInput hooks → DispatchInput hooks → Start and Update →
// main-thread queue, routines and delayed calls → LateUpdate → Present hooks → end of frame (end-of-frame
// waits, deferred destroys, scene loads and unloads).
enum class FrameStage { SampleInput, DispatchInput, Present };

class FrameHooks {
 public:
  // Calls `hook` at that stage of every frame while the token lives (hooks run in order of adding; one that
  // throws is logged and the next still runs). Hooks are process state: a reset ends them.
  [[nodiscard]] static Subscription Add(FrameStage stage, std::function<void()> hook);
};

}  // namespace engine
