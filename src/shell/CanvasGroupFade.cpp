// Delays and alpha tweens of a canvas-group fade.
#include "shell/CanvasGroupFade.h"

// Fades a canvas group in two stages: Fade blocks interaction and waits out the delay of its
// direction, then StartTween moves the alpha and allows interaction again at the end. Both stages
// are tweens owned by this component, which lets Clear, also run on disable, end them together.
void CanvasGroupFade::Fade(bool active) {
  canvasSequence_.Kill();
  onStarted_.InvokeLoggingErrors(active);
  if (engine::CanvasGroup* group = Group()) {
    group->SetInteractable(false);
  }
  delaySequence_ = engine::Tweens::DelayedCall(*this, active ? appearDelay_ : disappearDelay_,
                                               [this, active] { StartTween(active); });
}

void CanvasGroupFade::StartTween(bool active) {
  engine::Handle<engine::CanvasGroup> group = canvasGroup_;
  // Starts from a fixed 0 or 1, not from the group's present alpha.
  canvasSequence_ = engine::Tweens::Float(*this, active ? 0.0F : 1.0F, active ? 1.0F : 0.0F, duration_,
                                          [group](float alpha) {
                                            if (group) {
                                              group->SetAlpha(alpha);
                                            }
                                          })
                        .SetEase(ease_)
                        .OnComplete([this, active] {
                          onCompleted_.InvokeLoggingErrors(active);
                          if (engine::CanvasGroup* faded = Group()) {
                            faded->SetInteractable(true);
                          }
                        });
}

void CanvasGroupFade::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = Group()) {
    group->SetAlpha(alpha);
  }
}

void CanvasGroupFade::Clear() {
  // Every tween this component owns: the latest delay, earlier delays still waiting, and the alpha tween.
  engine::Tweens::Kill(*this);
  // A killed tween does not reach its completion step, so the interaction that Fade blocked is
  // given back here.
  if (engine::CanvasGroup* group = Group()) {
    group->SetInteractable(true);
  }
}

void CanvasGroupFade::OnDisable() {
  Clear();
}
