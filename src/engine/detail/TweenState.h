// Internal: one tween's settings and progress, shared by the runner and the handles that refer to it.
#pragma once

#include <functional>

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Waits.h"

namespace engine {
enum class LoopType;
}

namespace engine::detail {

struct TweenState {
  ObjectId owner;  // serial 0: no owner, the tween runs to its end
  double duration = 0;
  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  LoopType loopType{};
  TimeBase base = TimeBase::Scaled;
  std::function<void()> start;       // reads the start value once the delay has passed
  std::function<void(float)> apply;  // sets the value at a progress: 0 start, 1 end, n + p in loop n
  std::function<void()> onComplete;
  double waited = 0;   // of the delay
  double elapsed = 0;  // since the delay ended
  bool started = false;
  bool ended = false;  // completed or killed: no further call
};

}  // namespace engine::detail
