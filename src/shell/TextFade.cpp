// A text's alpha pulse as one tween whose halves go down and up.
#include "shell/TextFade.h"

#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Text.h"

void TextFade::Init(float fadeDuration, int loops) {
  tween_.Kill();
  engine::Handle<engine::Text> label(GetComponent<engine::Text>());
  if (!label) {
    return;
  }
  const float lowest = alpha_;
  // Each half eases on its own, as two chained tweens with the default ease would.
  tween_ = engine::Tweens::Make(
               *this, fadeDuration, [] {},
               [label, lowest](float progress) {
                 if (!label) {
                   return;
                 }
                 const bool down = progress < 0.5F;
                 const float half =
                     engine::EaseValue(engine::Ease::OutQuad, down ? progress * 2 : progress * 2 - 1);
                 label->SetAlpha(down ? engine::TweenLerp(1.0F, lowest, half)
                                      : engine::TweenLerp(lowest, 1.0F, half));
               })
               .SetEase(engine::Ease::Linear)
               .SetLoops(loops, engine::LoopType::Restart);
}

void TextFade::Awake() {
  if (playOnAwake_) {
    Init(duration_, loops_);
  }
}
