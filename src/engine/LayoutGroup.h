// The base of the layout groups: arranges the active children of its element (those not ignoring layout)
// inside its rectangle less the padding, and reports the size they need.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace engine {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

// Children are placed from the upper-left; a group positions them through their anchors (each child gets
// anchors at the group's upper-left), so game code should not set the anchors of a laid-out child. The
// interface lays out every frame before input is routed and before drawing; LayoutUtility has the immediate
// version.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  void SetPadding(float all) { padding_ = {all, all, all, all}; }
  // Where children sit when they need less room than there is; UpperLeft by default.
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  // The group's rectangle; valid while the object lives.
  RectTransform& rectTransform() const;

  // The sizes computed from the children at the last layout.
  float MinSize(int axis) const override { return totalMin_[axis]; }
  float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
  float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

 protected:
  LayoutGroup();
  void OnEnable() override;
  void OnDisable() override;

  // The children it arranges, in sibling order; valid until the tree changes.
  std::vector<RectTransform*> LayoutChildren() const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of that size (without padding) starts along the axis, from the left or top edge.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1: the child alignment's share along the axis (from the left, or from the top).
  float AlignmentOnAxis(int axis) const;
  // Places a child `position` from the group's left (axis 0) or top (axis 1) edge with that size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  // The same, keeping the child's size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);

 private:
  mutable Handle<RectTransform> rect_;
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
