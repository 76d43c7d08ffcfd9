// RectTransform geometry: the rectangle from anchors and pivot, and the maps to the parent and canvas space.
#include "engine/RectTransform.h"

#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/detail/RectMath.h"
#include "engine/detail/TreeVersion.h"

namespace engine {

namespace detail {

// Derives an element's rectangle and placement from its anchors, pivot, offset and size delta,
// measured against its parent's rectangle. Rectangles are in the element's own space with the
// pivot at the origin, and WorldMatrix chains the placements up to the root. Geometry is worked
// out again on each query and setters only store fields; just the parent lookup is cached. An
// element without a parent RectTransform is measured against an empty rectangle, so its size is
// its size delta alone.
Rect ParentRect(const RectTransform& rect) {
  const RectTransform* parent = rect.Parent();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

// The size is the anchored share of the parent plus the size delta. In a 540 by 960 parent,
// anchors 0 to 1 with a delta of -80 and a centred pivot give 460 by 880 starting at (-230, -440).
Rect RectIn(const RectTransform& rect, const Rect& parentRect) {
  const Vector2 size =
      Vector2::Scale(parentRect.Size(), rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
  return {-rect.Pivot().x * size.x, -rect.Pivot().y * size.y, size.x, size.y};
}

// The pivot picks a point between the two anchors, and the anchored position is added to it. A 540
// by 960 parent with a centred pivot starts at (-270, -480), so both anchors at (1, 1) with
// position (-20, -20) give (250, 460).
Vector2 PivotInParent(const RectTransform& rect, const Rect& parentRect) {
  const Vector2 min = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect.AnchorMin());
  const Vector2 max = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect.AnchorMax());
  return min + Vector2::Scale(max - min, rect.Pivot()) + rect.AnchoredPosition();
}

Affine2D LocalMatrix(const RectTransform& rect) {
  return LocalMatrix(rect, ParentRect(rect));
}

Affine2D LocalMatrix(const RectTransform& rect, const Rect& parentRect) {
  return Affine2D::Place(PivotInParent(rect, parentRect), rect.Rotation(), rect.LocalScale());
}

Affine2D WorldMatrix(const RectTransform& rect) {
  // Each element's rectangle depends on all its ancestors', so they are found once from the top down rather
  // than again for every level of the chain.
  thread_local std::vector<const RectTransform*> chain;
  // Both buffers keep their memory between calls; the next call on the same thread overwrites
  // them, so nothing may hold on to their contents.
  thread_local std::vector<Rect> rects;
  chain.clear();
  for (const RectTransform* node = &rect; node != nullptr; node = node->Parent()) {
    chain.push_back(node);
  }
  // The chain runs from the element to its root. The extra last slot is the empty rectangle above
  // the root, so rects[i + 1] is the parent rectangle of chain[i] at every level.
  rects.resize(chain.size() + 1);
  rects[chain.size()] = Rect{};
  for (std::size_t i = chain.size(); i-- > 0;) {
    rects[i] = RectIn(*chain[i], rects[i + 1]);
  }
  Affine2D world = LocalMatrix(rect, rects[1]);
  for (std::size_t i = 1; i < chain.size(); ++i) {
    // The ancestor's matrix goes on the left, so it applies after those of the levels below it.
    world = LocalMatrix(*chain[i], rects[i + 1]) * world;
  }
  return world;
}

}  // namespace detail

RectTransform& RectTransform::Of(GameObject& object) {
  // Adds the component when it is missing, so even a call meant only to read may change the
  // object.
  if (auto* rect = object.GetComponent<RectTransform>()) {
    return *rect;
  }
  return object.AddComponent<RectTransform>();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  // Pivot and anchor coincide: an anchor of (1, 1) measures the position from the parent's top
  // right corner to the element's own. With equal anchors the size delta is the full size.
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // Insets of 100 left and 20 right with a pivot of 0.5 give a width delta of -120 and a position
  // of 40. The position depends on the present pivot, so set the pivot before stretching.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // With stretched anchors the pivot's reference point is the pivot's point of the parent's rectangle, so
  // the insets move it by their weighted difference.
  anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
}

Rect RectTransform::GetRect() const {
  return detail::RectIn(*this, detail::ParentRect(*this));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = detail::ParentRect(*this);
  // The anchors already provide part of the size: in a parent 500 wide, anchors 0.2 to 0.8 give
  // 300, so a size of 350 stores 50. The result holds only for the parent's size at the time of
  // the call.
  sizeDelta_[axis] = size - parent.Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(0, size.x);
  SetSizeWithCurrentAnchors(1, size.y);
}

Vector2 RectTransform::LocalPosition() const {
  return detail::PivotInParent(*this, detail::ParentRect(*this));
}

void RectTransform::SetLocalPosition(Vector2 position) {
  // Anchored and local position differ by a fixed offset while anchors, pivot and parent stay the
  // same, so the same difference moves both.
  anchoredPosition_ += position - LocalPosition();
}

Vector2 RectTransform::Position() const {
  // The local origin is the pivot, so this is the pivot's place in canvas space.
  return detail::WorldMatrix(*this).Apply({});
}

void RectTransform::SetPosition(Vector2 position) {
  const RectTransform* parent = Parent();
  SetLocalPosition(parent != nullptr ? detail::WorldMatrix(*parent).Inverse().Apply(position) : position);
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float RectTransform::WorldRotation() const {
  float degrees = rotation_;
  for (const RectTransform* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
    degrees += parent->rotation_;
  }
  return degrees;
}

Vector2 RectTransform::LossyScale() const {
  return detail::WorldMatrix(*this).AxisScale();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const detail::Affine2D world = detail::WorldMatrix(*this);
  const Rect rect = GetRect();
  // Clockwise from the lower left before any rotation: lower left, upper left, upper right, lower
  // right.
  return {world.Apply(rect.Min()), world.Apply({rect.x, rect.y + rect.height}), world.Apply(rect.Max()),
          world.Apply({rect.x + rect.width, rect.y})};
}

Vector2 RectTransform::TransformPoint(Vector2 local) const {
  return detail::WorldMatrix(*this).Apply(local);
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
  return detail::WorldMatrix(*this).Inverse().Apply(world);
}

bool RectTransform::TryScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  const Vector2 scale = LossyScale();
  // A flattened axis has no inverse; local is then left as it was.
  if (scale.x == 0 || scale.y == 0) {
    return false;
  }
  local = InverseTransformPoint(screen);
  return true;
}

bool RectTransform::ContainsPoint(Vector2 world) const {
  // Tested in local space, so a rotated element is hit by its real shape, not by its bounds.
  return GetRect().Contains(InverseTransformPoint(world));
}

RectTransform* RectTransform::Parent() const {
  const GameObject* parent = gameObject().Parent();
  if (parent == nullptr) {
    return nullptr;
  }
  // The cached pointer is used only while both the parent object and the tree version match, so a
  // change to the parent's components must advance treeVersion to be noticed. A parent object
  // without a RectTransform is cached as nullptr and ends the chain; its own ancestors are not
  // searched.
  if (parent == cachedParentObject_ && cachedTreeVersion_ == detail::treeVersion) {
    return cachedParent_;
  }
  cachedParentObject_ = parent;
  cachedParent_ = parent->GetComponent<RectTransform>();
  cachedTreeVersion_ = detail::treeVersion;
  return cachedParent_;
}

std::size_t RectTransform::SiblingIndex() const {
  return gameObject().SiblingIndex();
}

void RectTransform::SetSiblingIndex(std::size_t index) {
  gameObject().SetSiblingIndex(index);
}

void RectTransform::SetAsLastSibling() {
  // Relies on SetSiblingIndex to take an index past the end as the last place.
  gameObject().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

void RectTransform::SetAsFirstSibling() {
  gameObject().SetSiblingIndex(0);
}

}  // namespace engine
