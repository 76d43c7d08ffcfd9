// Layout groups' shared parts: children, padding, alignment, and placing a child from an edge.
#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/LayoutPass.h"

namespace engine {

LayoutGroup::LayoutGroup() : rect_(RectTransform::Of(gameObject())) {}

// Looks the rect up again when the cached handle has gone empty; the new one is used unchecked, so
// Of has to supply one.
RectTransform& LayoutGroup::rectTransform() const {
  if (RectTransform* rect = rect_.Get()) {
    return *rect;
  }
  rect_ = RectTransform::Of(gameObject());
  return *rect_.Get();
}

// The group is listed as a layout controller only while enabled; OnDisable takes it off the list
// again.
void LayoutGroup::OnEnable() {
  detail::Interface().layoutControllers.emplace_back(this);
}

void LayoutGroup::OnDisable() {
  detail::ForgetLayoutController(*this);
}

// Keeps the order of the children and leaves out inactive ones, those without a rect and those
// that ignore layout.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (std::size_t i = 0; i < gameObject().ChildCount(); ++i) {
    const GameObject* child = gameObject().Child(i);
    if (!child->ActiveInHierarchy()) {
      continue;
    }
    const detail::LayoutNode& node = detail::LayoutNodeOf(*child);
    if (node.rect != nullptr && !node.ignoresLayout) {
      children.push_back(node.rect);
    }
  }
  return children;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Turns the alignment into 0, 0.5 or 1 along the axis: index 5 gives column 2 and row 1, so 1
// along x and 0.5 along y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int index = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(index % 3) * 0.5F : static_cast<float>(index / 3) * 0.5F;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  // In a width of 300 with padding 20 on both sides and content of 160, the surplus is 100 and
  // centring starts at 20 + 50 = 70. When the content does not fit, the surplus is negative and
  // centre or end alignment moves the start back past the padding.
  const float surplus = rectTransform().Size()[axis] - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  Vector2 anchorMin = child.AnchorMin();
  Vector2 anchorMax = child.AnchorMax();
  // Measured from the left edge along x and from the top edge along y.
  const float anchor = axis == 0 ? 0.0F : 1.0F;
  // With both anchors on the same edge, the size delta set below is the child's size itself.
  anchorMin[axis] = anchorMax[axis] = anchor;
  child.SetAnchors(anchorMin, anchorMax);
  Vector2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.AnchoredPosition();
  // The anchored position is that of the pivot, and y grows upwards while `position` counts down
  // from the top. Position 10, size 40 and a central pivot give 30 along x and -30 along y.
  anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(anchored);
}

// Keeps the child's present size, which is read before the other overload changes the anchors it
// may depend on.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.Size()[axis]);
}

}  // namespace engine
