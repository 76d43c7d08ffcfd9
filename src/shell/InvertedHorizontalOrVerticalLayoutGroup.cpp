// Sizes summed along the main axis and maxima across it; placement from the last child to the first.
#include "shell/InvertedHorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

// Measures and places a row or column of children, one axis per call. CalculateLayoutInput has to
// run first for an axis, because it stores the minimum, preferred and flexible totals that
// SetAlongMainAxis reads back to share out the room. SetLayout picks the main or the cross routine
// by comparing the axis with vertical_, and both put the children down through Place. Measuring
// and placing take their numbers from SizesOf, so a child counts the same in both.
InvertedHorizontalOrVerticalLayoutGroup::ChildSizes InvertedHorizontalOrVerticalLayoutGroup::SizesOf(
    const engine::RectTransform& child, int axis) const {
  ChildSizes sizes;
  if (childControl_[axis]) {
    sizes.min = engine::LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = engine::LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = engine::LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // A child the group does not control keeps its own size: with minimum and preferred equal,
    // there is nothing to stretch between them.
    sizes.min = sizes.preferred = child.SizeDelta()[axis];
  }
  // This holds for uncontrolled children too: their slot grows while their own size stays.
  if (childForceExpand_[axis]) {
    sizes.flexible = std::max(sizes.flexible, 1.0F);
  }
  if (childScale_[axis]) {
    sizes.scale = child.LocalScale()[axis];
  }
  return sizes;
}

float InvertedHorizontalOrVerticalLayoutGroup::Padding(int axis) const {
  return axis == 0 ? LayoutGroup::Padding().Horizontal() : LayoutGroup::Padding().Vertical();
}

void InvertedHorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float padding = Padding(axis);
  // Axis 0 is the width and 1 the height, so a column is measured across on axis 0 and along on
  // axis 1.
  const bool across = vertical_ != (axis == 1);
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0;
  const std::vector<engine::RectTransform*> children = LayoutChildren();
  for (const engine::RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    // The room a child takes counts its scale; its own size does not.
    const float min = sizes.min * sizes.scale;
    const float preferred = sizes.preferred * sizes.scale;
    const float flexible = sizes.flexible * sizes.scale;
    if (across) {
      totalMin = std::max(totalMin, min + padding);
      totalPreferred = std::max(totalPreferred, preferred + padding);
      totalFlexible = std::max(totalFlexible, flexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after each child, one too many. Three children of 20 with spacing 5 and
  // padding 10 give 10 + 75 - 5 = 80.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void InvertedHorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  if (vertical_ == (axis == 1)) {
    SetAlongMainAxis(axis);
  } else {
    SetAlongCrossAxis(axis);
  }
}

void InvertedHorizontalOrVerticalLayoutGroup::SetAlongMainAxis(int axis) {
  const float size = rectTransform().Size()[axis];
  const engine::RectOffset& padding = LayoutGroup::Padding();
  // The inverted part: the run starts with the far side's padding and the last child.
  float position = axis == 0 ? padding.right : padding.bottom;
  float flexibleMultiplier = 0;
  if (size > PreferredSize(axis)) {
    // With nothing flexible to take the spare room, the children move as one block to the group's
    // alignment.
    if (FlexibleSize(axis) == 0) {
      position = StartOffset(axis, PreferredSize(axis) - Padding(axis));
    } else {
      // Spare room per unit of flexibility: size 300, preferred 200 and a flexible total of 2 give
      // 50, so a child with flexible 1 gains 50.
      flexibleMultiplier = (size - PreferredSize(axis)) / FlexibleSize(axis);
    }
  }
  float minToPreferred = 0;
  // The test avoids a division by zero. With minimum 100, preferred 200 and size 150 the share is
  // 0.5, so each child gets a size halfway between its own two.
  if (MinSize(axis) != PreferredSize(axis)) {
    minToPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0F, 1.0F);
  }
  const float alignment = AlignmentOnAxis(axis);
  const std::vector<engine::RectTransform*> children = LayoutChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    engine::RectTransform& child = **it;
    const ChildSizes sizes = SizesOf(child, axis);
    const float childSize =
        sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
    if (childControl_[axis]) {
      Place(child, axis, position, childSize, sizes.scale);
    } else {
      const float own = child.SizeDelta()[axis];
      // The slot may be larger than the child: a slot of 80 for a child of 50 at alignment 0.5
      // moves it by 15.
      Place(child, axis, position + (childSize - own) * alignment, own, sizes.scale);
    }
    position += childSize * sizes.scale + spacing_;
  }
}

void InvertedHorizontalOrVerticalLayoutGroup::SetAlongCrossAxis(int axis) {
  const float size = rectTransform().Size()[axis];
  const float inner = size - Padding(axis);
  const float alignment = AlignmentOnAxis(axis);
  for (engine::RectTransform* child : LayoutChildren()) {
    const ChildSizes sizes = SizesOf(*child, axis);
    // A flexible child may fill the whole inner room, others stop at their preferred size. With
    // 100 inside, minimum 20 and preferred 60, a rigid child gets 60 and a flexible one 100.
    const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
    const float start = StartOffset(axis, required * sizes.scale);
    if (childControl_[axis]) {
      Place(*child, axis, start, required, sizes.scale);
    } else {
      const float own = child->SizeDelta()[axis];
      Place(*child, axis, start + (required - own) * alignment, own, sizes.scale);
    }
  }
}

void InvertedHorizontalOrVerticalLayoutGroup::Place(engine::RectTransform& child, int axis, float position,
                                                    float size, float scale) {
  SetChildAlongAxis(child, axis, position, size);
  if (scale == 1) {
    return;
  }
  // The base places an unscaled child; a scaled one keeps its pivot at the same share of its scaled size.
  engine::Vector2 anchored = child.AnchoredPosition();
  // Position counts down from the top while y grows upward, hence the minus signs. Position 10,
  // size 100, pivot 0.5 and scale 0.5 give 35 for x and -35 for y.
  anchored[axis] = axis == 0 ? position + size * child.Pivot().x * scale
                             : -position - size * (1 - child.Pivot().y) * scale;
  child.SetAnchoredPosition(anchored);
}
