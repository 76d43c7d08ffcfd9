// Rows and columns: sums along the main axis, maxima across it.
#include "engine/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"

namespace engine {

// Sizes and places children in a line, treating the main axis and the one across it differently.
// CalculateLayoutInput combines the children's sizes into group totals, and SetLayout reads those
// totals back to divide the actual size, so it must run after the measuring pass for the same
// axis. Both passes get child sizes from SizesOf, which keeps the totals and the shares
// consistent. A child whose size is not controlled counts with its present size as both minimum
// and preferred.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
  ChildSizes sizes;
  if (controlSize_[axis]) {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    sizes.min = sizes.preferred = child.SizeDelta()[axis];
  }
  if (forceExpand_[axis]) {
    // Applies to uncontrolled children too: they gain room around them but keep their size.
    sizes.flexible = std::max(sizes.flexible, 1.0F);
  }
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  // True when `axis` is not the direction of the run: a vertical group is across on axis 0, a
  // horizontal one on axis 1.
  const bool across = vertical_ != (axis == 1);
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0;
  const std::vector<RectTransform*> children = LayoutChildren();
  for (const RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    if (across) {
      totalMin = std::max(sizes.min + padding, totalMin);
      totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      totalMin += sizes.min + spacing_;
      totalPreferred += sizes.preferred + spacing_;
      totalFlexible += sizes.flexible;
    }
  }
  // The loop added a spacing after each child, and the last has no neighbour: three children of 50
  // with spacing 10 sum to 180, less 10 is 170. An empty group added none.
  if (!across && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = rectTransform().Size()[axis];
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  const bool across = vertical_ != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const std::vector<RectTransform*> children = LayoutChildren();
  if (across) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      const ChildSizes sizes = SizesOf(*child, axis);
      // With an inner size of 200, minimum 50 and preferred 120, the child gets 120, or 200 when
      // it is flexible. An inner size of 30 still gives the inflexible child 50, so it overflows.
      const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
      const float start = StartOffset(axis, required);
      if (controlSize_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
      }
    }
    return;
  }
  float position = axis == 0 ? Padding().left : Padding().top;
  float flexibleMultiplier = 0;
  const float surplus = size - PreferredSize(axis);
  if (surplus > 0) {
    if (FlexibleSize(axis) == 0) {
      // PreferredSize includes the padding, which is taken off here to pass the length of the run
      // alone.
      position = StartOffset(axis, PreferredSize(axis) - padding);
    } else {
      // Room per unit of flexible size: a surplus of 60 over a total of 3 gives 20, so a child
      // with flexible 2 grows by 40.
      flexibleMultiplier = surplus / FlexibleSize(axis);
    }
  }
  float minToPreferred = 0;
  if (MinSize(axis) != PreferredSize(axis)) {
    // The share of the way from minimum to preferred that every child gets: totals of 100 and 300
    // in a size of 150 give 0.25. Below the minimum it stays 0, so children keep their minimum and
    // run over the edge.
    minToPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0F, 1.0F);
  }
  for (RectTransform* child : children) {
    const ChildSizes sizes = SizesOf(*child, axis);
    const float childSize =
        sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
    if (controlSize_[axis]) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
    }
    // Advances by the allotted size, not the child's own, so an uncontrolled child in a larger
    // slot does not pull the next one closer.
    position += childSize + spacing_;
  }
}

}  // namespace engine
