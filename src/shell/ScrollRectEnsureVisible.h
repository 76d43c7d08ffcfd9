// Scrolls a list so that an item comes into its visible window.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"

class ScrollRectEnsureVisible : public engine::Component {
 public:
  void SetAnimTime(float seconds) { animTime_ = seconds; }                // = 0.15 s
  void SetScrollToPadding(float padding) { scrollToPadding_ = padding; }  // = 0; room left beside the item
  void SetSnap(bool snap) { snap_ = snap; }                               // = false: tweened, not jumped
  void SetLockX(bool lock) { lockX_ = lock; }                             // = false
  void SetLockY(bool lock) { lockY_ = lock; }                             // = true
  // The visible window; the scroll view's viewport unless set.
  void SetMaskTransform(engine::RectTransform* mask) { maskTransform_ = mask; }

  // At the end of this frame (after layout has placed the item), moves the content so that the target comes
  // inside the window's width, ScrollToPadding from its edge, and, unless locked, vertically to its centre.
  void MoveToItem(engine::RectTransform& target);

 protected:
  // Takes the scroll view of its object and its content.
  void Awake() override;

 private:
  engine::Routine MoveAtEndOfFrame(engine::Handle<engine::RectTransform> target);

  float animTime_ = 0.15F;
  float scrollToPadding_ = 0;
  bool snap_ = false;
  bool lockX_ = false;
  bool lockY_ = true;
  engine::Handle<engine::RectTransform> maskTransform_;
  engine::Handle<engine::ScrollRect> scrollRect_;
  engine::Handle<engine::RectTransform> content_;
};
