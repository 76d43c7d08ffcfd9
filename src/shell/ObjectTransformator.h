// Moves its object between two points along curves of its own animation: the animation writes the progress
// along x and y, and this component places the object from them every frame.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Vector2.h"

class ObjectTransformator : public engine::Component {
 public:
  // Progress from the start (0) to the target (1) along each axis, written by the object's animation; values
  // outside 0 to 1 are held at the ends.
  float animationProgressX = 0;
  float animationProgressY = 0;

  // Both progress values to 0, the start to the object's current position (canvas space) and the target and
  // finish action stored. Unless `manualControl`, the object's animator receives the trigger
  // "PrepareTransformation" now and "Transformation" after `delay` scaled seconds; the animation behind the
  // latter drives the progress values and calls Finish at its end. With `manualControl` the object's own
  // animation moves the progress values.
  void StartTransition(engine::Vector2 target, std::function<void()> onFinish, float delay,
                       bool manualControl);
  // Runs the finish action; called by the animation at its end.
  void Finish();
  // A transition has been started (it stays active after its end, resting at the end values).
  bool TransitionActive() const { return transitionActive_; }

 protected:
  void Update() override;

 private:
  bool transitionActive_ = false;
  engine::Vector2 transformPositionFrom_;
  engine::Vector2 transformPositionTo_;
  std::function<void()> onFinishAction_;
};
