// Internal: the run's frame clocks, advanced once at the start of each frame.
#pragma once

#include <memory>

#include "engine/Clock.h"

namespace engine::detail {

struct TimeState {
  std::shared_ptr<Clock> clock;
  double startReal = 0;  // the clock's real seconds when the run began
  int frame = 0;
  double unscaledDelta = 0;
  double scaledDelta = 0;
  float timeScale = 1;
  double gameTime = 0;
  double sceneLoadGameTime = 0;  // gameTime when the last single scene load happened
  double unscaledTime = 0;

  void Advance(double delta) {
    ++frame;
    unscaledDelta = delta;
    scaledDelta = delta * timeScale;
    gameTime += scaledDelta;
    unscaledTime += delta;
  }
};

}  // namespace engine::detail
