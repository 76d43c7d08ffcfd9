// Visibility changes of views and popups, their transitions and their look.
#include "engine/AnimatedView.h"

#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

// Moves a view between hidden and shown. Show and Hide drop requests that change nothing, Begin
// enters the in-between state and starts a tween, and Finish enters the end state. After
// construction the state changes only in Enter, which sets the look, raises the matching event and
// then calls the virtual hook. Handlers run inside these calls and may ask for another change, so
// code that follows an Enter has to check the state before it goes on.
AnimatedView::AnimatedView(VisibilityState initial) : visibility_(initial) {}

void AnimatedView::Awake() {
  ApplyLook();
}

void AnimatedView::Show(bool instant) {
  // Comes before the state checks, so a view that is still Visible on a deactivated object is
  // activated again.
  if (!gameObject().ActiveSelf()) {
    gameObject().SetActive(true);
  }
  if (visibility_ == VisibilityState::Visible) {
    return;
  }
  if (visibility_ == VisibilityState::Showing) {
    if (instant) {
      // The running tween has to stop before the end state is set, or it would go on writing alpha
      // and scale afterwards.
      transition_.Kill();
      Finish(true);
    }
    return;
  }
  Begin(true, instant);
}

// Unlike Show, this leaves the object's active flag alone: a hidden view is still active, with
// alpha 0.
void AnimatedView::Hide(bool instant) {
  if (visibility_ == VisibilityState::NotVisible) {
    return;
  }
  if (visibility_ == VisibilityState::Hiding) {
    if (instant) {
      transition_.Kill();
      Finish(false);
    }
    return;
  }
  Begin(false, instant);
}

void AnimatedView::Begin(bool show, bool instant) {
  transition_.Kill();
  const VisibilityState entered = show ? VisibilityState::Showing : VisibilityState::Hiding;
  Enter(entered);
  if (visibility_ != entered) {
    return;  // a started handler already moved on
  }
  const ViewTransition transition = show ? showTransition_ : hideTransition_;
  if (instant || transition.kind == TransitionKind::None || transition.duration <= 0) {
    Finish(show);
    return;
  }
  const bool pop = transition.kind == TransitionKind::Pop;
  Handle<CanvasGroup> group(Group());
  Handle<RectTransform> rect(RectTransform::Of(gameObject()));
  struct Span {
    float alpha = 0;
    Vector2 scale;
  };
  // Shared by both callbacks: the first records the starting look here and the second reads it on
  // each step.
  auto from = std::make_shared<Span>();
  const Span to{show ? 1.0F : 0.0F,
                show ? Vector2{1, 1} : Vector2{ViewTransition::PopScale, ViewTransition::PopScale}};
  transition_ = Tweens::Make(
                    *this, transition.duration,
                    [group, rect, from, pop, show] {
                      // Only a show from fully hidden jumps to PopScale, because Finish put the
                      // scale back to 1. A linear pop hide turned back at alpha 0.4 has scale
                      // 0.91, and the show grows from there without a jump.
                      if (pop && show && group->Alpha() == 0) {
                        rect->SetLocalScale(ViewTransition::PopScale);
                      }
                      from->alpha = group->Alpha();
                      from->scale = rect->LocalScale();
                    },
                    [group, rect, from, to, pop](float progress) {
                      group->SetAlpha(TweenLerp(from->alpha, to.alpha, progress));
                      if (pop) {
                        rect->SetLocalScale(TweenLerp(from->scale, to.scale, progress));
                      }
                    })
                    .SetEase(transition.ease)
                    .SetTimeBase(TimeBase::Real)
                    .OnComplete([this, show] { Finish(show); });
}

void AnimatedView::Finish(bool show) {
  const ViewTransition& transition = show ? showTransition_ : hideTransition_;
  if (transition.kind == TransitionKind::Pop) {
    // A hidden element keeps its natural scale, so that a later show of another kind starts from it.
    RectTransform::Of(gameObject()).SetLocalScale(1);
  }
  Enter(show ? VisibilityState::Visible : VisibilityState::NotVisible);
}

// The state is stored first because ApplyLook and the handlers read it.
void AnimatedView::Enter(VisibilityState visibility) {
  visibility_ = visibility;
  ApplyLook();
  switch (visibility) {
    case VisibilityState::Showing:
      showStarted_.InvokeLoggingErrors();
      break;
    case VisibilityState::Visible:
      showFinished_.InvokeLoggingErrors();
      break;
    case VisibilityState::Hiding:
      hideStarted_.InvokeLoggingErrors();
      break;
    case VisibilityState::NotVisible:
      hideFinished_.InvokeLoggingErrors();
      break;
  }
  OnVisibilityChanged(visibility);
}

void AnimatedView::ApplyLook() {
  CanvasGroup& group = Group();
  // Alpha is set only for the two end states; in between it belongs to the tween, and setting it
  // here would make a reversed transition jump.
  if (visibility_ == VisibilityState::Visible) {
    group.SetAlpha(1);
  } else if (visibility_ == VisibilityState::NotVisible) {
    group.SetAlpha(0);
  }
  group.SetInteractable(visibility_ != VisibilityState::NotVisible);
  group.SetBlocksRaycasts(visibility_ == VisibilityState::Visible || visibility_ == VisibilityState::Showing);
}

CanvasGroup& AnimatedView::Group() {
  if (auto* group = GetComponent<CanvasGroup>()) {
    return *group;
  }
  return gameObject().AddComponent<CanvasGroup>();
}

}  // namespace engine
