// What layout groups and fitters ask of an element (its minimum, preferred and flexible sizes), and the
// component that sets those sizes by hand.
#pragma once

#include "engine/Component.h"

namespace engine {

// Sizes along an axis (0: width, 1: height). A negative value has no say; the element with the highest
// priority that has a say wins, the largest value among equals.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  virtual int LayoutPriority() const { return 0; }
  // Called children first, before the sizes of `axis` are read (a layout group sums its children here).
  virtual void CalculateLayoutInput(int /*axis*/) {}
};

// Arranges children or sizes its own element; called parents first, after all sizes of `axis` are known.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
};

// Overrides the sizes an element reports (priority 1, above texts, images and groups), or takes it out of its
// parent's layout group.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  // A taken-out element keeps the position and size it is given.
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
  // Each -1 by default: no say.
  void SetMinSize(int axis, float size) { min_[axis] = size; }
  void SetPreferredSize(int axis, float size) { preferred_[axis] = size; }
  void SetFlexibleSize(int axis, float size) { flexible_[axis] = size; }
  // Preferred width and height together.
  void SetPreferred(float width, float height) {
    preferred_[0] = width;
    preferred_[1] = height;
  }

  float MinSize(int axis) const override { return min_[axis]; }
  float PreferredSize(int axis) const override { return preferred_[axis]; }
  float FlexibleSize(int axis) const override { return flexible_[axis]; }
  int LayoutPriority() const override { return 1; }

 private:
  bool ignoreLayout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
};

}  // namespace engine
