// A delayed fade of a group of interface elements, with events at its start and end.
#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

// Idle, waiting its delay, or tweening; the alpha tween runs on scaled time.
class CanvasGroupFade : public engine::Component {
 public:
  // Raised when a fade starts (true when fading in) and when its tween ends (true when faded in).
  engine::Event<bool>& OnStarted() { return onStarted_; }
  engine::Event<bool>& OnCompleted() { return onCompleted_; }

  engine::CanvasGroup* Group() const { return canvasGroup_.Get(); }
  void SetGroup(engine::CanvasGroup* group) { canvasGroup_ = group; }
  void SetDuration(float seconds) { duration_ = seconds; }              // = 0.3 s
  void SetAppearDelay(float seconds) { appearDelay_ = seconds; }        // = 0 s
  void SetDisappearDelay(float seconds) { disappearDelay_ = seconds; }  // = 0 s
  void SetEase(engine::Ease ease) { ease_ = ease; }                     // = OutQuad

  // Stops the running alpha tween, raises OnStarted, makes the group not interactable and, after the
  // direction's delay, tweens the alpha to 1 or 0; at the end raises OnCompleted and makes it interactable.
  // An earlier fade still waiting its delay is not stopped: it starts its own tween when its delay ends.
  void Fade(bool active);
  // Sets the group's alpha at once.
  void SetAlpha(float alpha);
  // Stops every waiting delay and the running tween, without events, and makes the group interactable.
  void Clear();

 protected:
  void OnDisable() override;

 private:
  void StartTween(bool active);

  engine::Event<bool> onStarted_;
  engine::Event<bool> onCompleted_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  float duration_ = 0.3F;
  float appearDelay_ = 0;
  float disappearDelay_ = 0;
  engine::Ease ease_ = engine::Ease::OutQuad;
  engine::Tween delaySequence_;
  engine::Tween canvasSequence_;
};
