// The rotation tween of an element.
#include "shell/RectRotateTween.h"

// Kills the running tween before the element check, so a call without an element still ends the
// old rotation.
void RectRotateTween::Init() {
  tween_.Kill();
  engine::RectTransform* rect = rectTransform_.Get();
  if (rect == nullptr) {
    return;
  }
  tween_ = engine::Tweens::Rotate(*rect, rotateTargetValue_, rotateDuration_, rotateMode_)
               .SetEase(ease_)
               .SetLoops(loops_, engine::LoopType::Restart);
}
