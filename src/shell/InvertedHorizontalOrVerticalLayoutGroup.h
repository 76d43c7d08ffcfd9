// A row or column layout that stacks its children in reverse order: the last child first from the start
// edge, and the start padding taken from the opposite side.
#pragma once

#include "engine/LayoutGroup.h"

class InvertedHorizontalOrVerticalLayoutGroup : public engine::LayoutGroup {
 public:
  // Room between neighbours; 0 unless set.
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Every child counts as at least flexible 1 along that axis; on unless set.
  bool ChildForceExpandWidth() const { return childForceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand) { childForceExpand_[0] = expand; }
  bool ChildForceExpandHeight() const { return childForceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand) { childForceExpand_[1] = expand; }
  // The group sets the children's size along that axis from their layout sizes; on unless set.
  bool ChildControlWidth() const { return childControl_[0]; }
  void SetChildControlWidth(bool control) { childControl_[0] = control; }
  bool ChildControlHeight() const { return childControl_[1]; }
  void SetChildControlHeight(bool control) { childControl_[1] = control; }
  // The children's local scale counts in their sizes along that axis; off unless set.
  bool ChildScaleWidth() const { return childScale_[0]; }
  void SetChildScaleWidth(bool scale) { childScale_[0] = scale; }
  bool ChildScaleHeight() const { return childScale_[1]; }
  void SetChildScaleHeight(bool scale) { childScale_[1] = scale; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit InvertedHorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    float scale = 1;  // the child's local scale on the axis when scale counts, else 1
  };
  ChildSizes SizesOf(const engine::RectTransform& child, int axis) const;
  float Padding(int axis) const;
  void SetAlongMainAxis(int axis);
  void SetAlongCrossAxis(int axis);
  // Places a child from the start edge, its scaled size taking `size` × `scale` of room.
  static void Place(engine::RectTransform& child, int axis, float position, float size, float scale);

  bool vertical_;
  float spacing_ = 0;
  bool childForceExpand_[2] = {true, true};
  bool childControl_[2] = {true, true};
  bool childScale_[2] = {false, false};
};
