// The base of views and popups: an interface element shown and hidden through timed transitions, with its
// visibility state and the events at both ends of each transition.
#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;

// The numbers are those game code stores and compares.
enum class VisibilityState { Visible = 0, NotVisible = 1, Hiding = 2, Showing = 3 };

enum class TransitionKind {
  None,  // the change happens at once
  Fade,  // the alpha moves to 1 (show) or 0 (hide)
  Pop,   // the alpha fades as for Fade while the scale grows from, or shrinks to, PopScale
};

struct ViewTransition {
  static constexpr float PopScale = 0.85F;

  TransitionKind kind = TransitionKind::Fade;  // = Fade
  double duration = 0.25;                      // = 0.25 real seconds; 0 or less changes at once
  Ease ease = Ease::OutQuad;                   // = OutQuad
};

// The element's look follows its state through a CanvasGroup on its object (added when missing): hidden means
// alpha 0, not interactable and letting clicks through; a hiding element lets clicks through too. Transitions
// run on real time, so a paused game still animates its interface. The started events are raised when a
// transition begins, the finished events when it ends (both at once for an instant change).
class AnimatedView : public Component {
 public:
  VisibilityState Visibility() const { return visibility_; }
  // Showing or Hiding.
  bool IsAnimating() const {
    return visibility_ == VisibilityState::Showing || visibility_ == VisibilityState::Hiding;
  }

  const ViewTransition& ShowTransition() const { return showTransition_; }
  void SetShowTransition(const ViewTransition& transition) { showTransition_ = transition; }
  const ViewTransition& HideTransition() const { return hideTransition_; }
  void SetHideTransition(const ViewTransition& transition) { hideTransition_ = transition; }

  Event<>& OnShowStarted() { return showStarted_; }
  Event<>& OnShowFinished() { return showFinished_; }
  Event<>& OnHideStarted() { return hideStarted_; }
  Event<>& OnHideFinished() { return hideFinished_; }

  // Activates the object and moves to Showing, then Visible when the show transition ends; `instant` (or a
  // transition of no length) reaches Visible before returning. Does nothing while Showing or Visible, except
  // that an instant show ends a running one. A show during a hide turns back from where the hide had got to.
  void Show(bool instant = false);
  // Moves to Hiding, then NotVisible when the hide transition ends; the mirror of Show.
  void Hide(bool instant = false);

 protected:
  explicit AnimatedView(VisibilityState initial);
  void Awake() override;
  // Called after each change of state, once its events are raised.
  virtual void OnVisibilityChanged(VisibilityState /*visibility*/) {}

 private:
  void Begin(bool show, bool instant);
  void Finish(bool show);
  void Enter(VisibilityState visibility);
  void ApplyLook();
  CanvasGroup& Group();

  VisibilityState visibility_;
  ViewTransition showTransition_;
  ViewTransition hideTransition_;
  Tween transition_;
  Event<> showStarted_;
  Event<> showFinished_;
  Event<> hideStarted_;
  Event<> hideFinished_;
};

}  // namespace engine
