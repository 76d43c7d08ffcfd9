// RectTransform geometry: the rectangle from anchors and pivot, and the maps to the parent and canvas space.
#include "engine/RectTransform.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/detail/RectMath.h"

namespace engine {

namespace detail {

Rect ParentRect(const RectTransform& rect) {
  const RectTransform* parent = rect.Parent();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 PivotInParent(const RectTransform& rect, const Rect& parentRect) {
  const Vector2 min = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect.AnchorMin());
  const Vector2 max = parentRect.Min() + Vector2::Scale(parentRect.Size(), rect.AnchorMax());
  return min + Vector2::Scale(max - min, rect.Pivot()) + rect.AnchoredPosition();
}

Affine2D LocalMatrix(const RectTransform& rect) {
  return Affine2D::Place(PivotInParent(rect, ParentRect(rect)), rect.Rotation(), rect.LocalScale());
}

Affine2D WorldMatrix(const RectTransform& rect) {
  Affine2D world = LocalMatrix(rect);
  for (const RectTransform* parent = rect.Parent(); parent != nullptr; parent = parent->Parent()) {
    world = LocalMatrix(*parent) * world;
  }
  return world;
}

}  // namespace detail

namespace {

// Counts RectTransforms made, so that a cached "the parent has none" is asked again once one may exist.
std::uint64_t generation = 1;

}  // namespace

RectTransform::RectTransform() {
  ++generation;
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) {
    return *rect;
  }
  return object.AddComponent<RectTransform>();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  anchoredPosition_ = position;
  sizeDelta_ = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // With stretched anchors the pivot's reference point is the pivot's point of the parent's rectangle, so
  // the insets move it by their weighted difference.
  anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
}

Rect RectTransform::GetRect() const {
  const Rect parent = detail::ParentRect(*this);
  const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = detail::ParentRect(*this);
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
  anchoredPosition_ += position - LocalPosition();
}

Vector2 RectTransform::Position() const {
  return detail::WorldMatrix(*this).Apply({});
}

void RectTransform::SetPosition(Vector2 position) {
  const RectTransform* parent = Parent();
  SetLocalPosition(parent != nullptr ? detail::WorldMatrix(*parent).Inverse().Apply(position) : position);
}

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
  return {world.Apply(rect.Min()), world.Apply({rect.x, rect.y + rect.height}), world.Apply(rect.Max()),
          world.Apply({rect.x + rect.width, rect.y})};
}

Vector2 RectTransform::TransformPoint(Vector2 local) const {
  return detail::WorldMatrix(*this).Apply(local);
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
  return detail::WorldMatrix(*this).Inverse().Apply(world);
}

bool RectTransform::ContainsPoint(Vector2 world) const {
  return GetRect().Contains(InverseTransformPoint(world));
}

RectTransform* RectTransform::Parent() const {
  const GameObject* parent = gameObject().Parent();
  if (parent == nullptr) {
    return nullptr;
  }
  if (parent == cachedParentObject_ && cachedGeneration_ == generation) {
    if (Component* cached = cachedParent_.Get(); cached != nullptr || cachedParent_.Id().serial == 0) {
      return static_cast<RectTransform*>(cached);
    }
  }
  RectTransform* found = parent->GetComponent<RectTransform>();
  cachedParentObject_ = parent;
  cachedParent_ = found;
  cachedGeneration_ = generation;
  return found;
}

std::size_t RectTransform::SiblingIndex() const {
  return gameObject().SiblingIndex();
}

void RectTransform::SetSiblingIndex(std::size_t index) {
  gameObject().SetSiblingIndex(index);
}

void RectTransform::SetAsLastSibling() {
  gameObject().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

void RectTransform::SetAsFirstSibling() {
  gameObject().SetSiblingIndex(0);
}

}  // namespace engine
