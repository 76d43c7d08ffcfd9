// The rectangle of an interface element inside its parent's: anchors, pivot, position, size, scale, rotation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"

namespace engine {

// Canvas space: one unit is one pixel of the 1080 × 1920 reference screen (see CanvasScaler); x grows to the
// right, y upwards, (0, 0) is the lower-left corner of the screen. "World" positions are canvas space.
//
// The element's anchors are fractions of the parent's rectangle (0 left or bottom, 1 right or top). With both
// anchors at one point the element has a fixed size (SizeDelta); apart they stretch it with the parent, and
// SizeDelta is what is added to the stretched size. The pivot (a fraction of the element's own rectangle) is
// the point that AnchoredPosition places relative to the anchors, and the centre of scale and rotation.
// An element whose parent has no RectTransform is placed relative to a parent of size zero at the origin.
class RectTransform final : public Component {
 public:
  // The element's RectTransform, added when it has none; valid while the object lives.
  static RectTransform& Of(GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  // Sets both anchors to one point (a fixed-size element anchored there).
  void SetAnchors(Vector2 anchor) { anchorMin_ = anchorMax_ = anchor; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  // The pivot's offset from its reference point between the anchors.
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  // The size minus the size of the rectangle between the anchors (the size itself for joined anchors).
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta) { sizeDelta_ = sizeDelta; }
  // (1, 1) by default; scales about the pivot.
  Vector2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector2 scale) { localScale_ = scale; }
  void SetLocalScale(float scale) { localScale_ = {scale, scale}; }
  // Degrees counter-clockwise about the pivot.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // Anchors, pivot and position in one call: anchors and pivot at `anchor`, the pivot `position` away from
  // it, and `size`.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);
  // Stretches over the parent's rectangle, inset by the given distances from its edges.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The element's rectangle in its own space, relative to its pivot (before scale and rotation).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Keeps the anchors and changes SizeDelta so that the size along `axis` (0: x, 1: y) becomes `size`.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetSize(Vector2 size);

  // The pivot in the parent's space (the parent's pivot is its origin).
  Vector2 LocalPosition() const;
  void SetLocalPosition(Vector2 position);
  // The pivot in canvas space.
  Vector2 Position() const;
  // Moves the element so that its pivot lands on `position` (canvas space), changing AnchoredPosition.
  void SetPosition(Vector2 position);
  // Degrees of rotation of the element in canvas space (its own and its ancestors').
  float WorldRotation() const;
  // The size of one of this element's units in canvas space, per axis (its scale and its ancestors').
  Vector2 LossyScale() const;

  // The rectangle's corners in canvas space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector2, 4> GetWorldCorners() const;
  // A point of this element's space (relative to its pivot) in canvas space, and back.
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  // The screen point (canvas space) in this element's space, as a camera would convert it: false, and `local`
  // untouched, when the element has no extent along an axis (a scale of zero), so no point maps into it.
  bool TryScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  // True when the canvas-space point lies inside the rectangle (edges included), after scale and rotation.
  bool ContainsPoint(Vector2 world) const;

  // The RectTransform of the parent object, or nullptr when the parent has none or there is no parent; valid
  // until the end of this frame.
  RectTransform* Parent() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // Draws this element above its siblings (and hit tests it before them).
  void SetAsLastSibling();
  void SetAsFirstSibling();

 private:
  Vector2 anchorMin_{0.5F, 0.5F};
  Vector2 anchorMax_{0.5F, 0.5F};
  Vector2 pivot_{0.5F, 0.5F};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 localScale_{1, 1};
  float rotation_ = 0;
  // Parent() is asked on every geometry query; its answer is kept while no object tree changes (a component
  // made or destroyed, an object moved), so the pointer kept is still the parent's.
  mutable const GameObject* cachedParentObject_ = nullptr;
  mutable RectTransform* cachedParent_ = nullptr;
  mutable std::uint64_t cachedTreeVersion_ = 0;
};

}  // namespace engine
