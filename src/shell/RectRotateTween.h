// Turns an element to a set angle with the scene's duration, rotation mode, ease and loops.
#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"

class RectRotateTween : public engine::Component {
 public:
  void SetRectTransform(engine::RectTransform* rect) { rectTransform_ = rect; }
  void SetRotateTargetValue(float degrees) { rotateTargetValue_ = degrees; }  // = 360
  void SetRotateDuration(float seconds) { rotateDuration_ = seconds; }        // = 1 s
  void SetRotateMode(engine::RotateMode mode) { rotateMode_ = mode; }         // = FastBeyond360
  void SetEase(engine::Ease ease) { ease_ = ease; }                           // = Linear
  void SetLoops(int loops) { loops_ = loops; }                                // = -1 (for ever)

  // Stops the previous tween and turns the element to the target angle; nothing without an element.
  void Init();

 private:
  engine::Handle<engine::RectTransform> rectTransform_;
  float rotateTargetValue_ = 360;
  float rotateDuration_ = 1;
  engine::RotateMode rotateMode_ = engine::RotateMode::FastBeyond360;
  engine::Ease ease_ = engine::Ease::Linear;
  int loops_ = -1;
  engine::Tween tween_;
};
