// Rows and columns: children side by side along one axis, each sized from its layout sizes when the group
// controls it.
#pragma once

#include "engine/LayoutGroup.h"

namespace engine {

// Along the main axis children get their minimum size, then up to their preferred size, then a share of the
// rest by flexible size; with no flexible child the run is placed by the child alignment. Across it a
// controlled child fills the inner size up to its preferred size (or all of it when flexible).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  // Room between neighbours; 0 by default.
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // The group sets the children's width or height (from their layout sizes) rather than only placing them;
  // true by default.
  bool ChildControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool control) { controlSize_[0] = control; }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool control) { controlSize_[1] = control; }
  // Every child counts as at least flexible 1 along that axis, sharing spare room; false by default.
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand) { forceExpand_[0] = expand; }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand) { forceExpand_[1] = expand; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };
  ChildSizes SizesOf(const RectTransform& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool controlSize_[2] = {true, true};
  bool forceExpand_[2] = {false, false};
};

// Children from left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children from top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
