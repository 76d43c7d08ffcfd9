// A scroll view: content larger than its viewport, dragged along one or both axes, with inertia and an
// elastic or clamped edge.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

namespace engine {

enum class MovementType {
  Unrestricted,
  Elastic,  // the content may be pulled past an edge and springs back
  Clamped,  // the content stops at the edges
};

// The content moves through its AnchoredPosition; give the viewport a RectMask2D so that what is outside it
// is not drawn or hit. Moving after a release (inertia, spring) runs in LateUpdate on unscaled time.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  // Canvas units one wheel notch moves the content.
  static constexpr float kWheelStep = 120;

  // The scroll view's own rectangle; valid while the object lives.
  RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible window; the scroll rect's own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  // Vertical only by default.
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType movement) { movement_ = movement; }
  // Seconds-ish of the spring back; 0.1 by default.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float elasticity) { elasticity_ = elasticity; }
  // Keeps moving after a release, slowing by DecelerationRate per second (0.135 by default).
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // Canvas units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  // How far the content is scrolled: 0 at the left or bottom, 1 at the right or top; 0 when it fits.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);

  // Raised with the normalized position whenever the content moved.
  Event<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
  };
  // The viewport and the content (padded to the viewport's size when smaller), in the viewport's space.
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content, moved by delta, is from covering the viewport.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void ScrollByWheel(RectTransform& content);
  void SetNormalized(float position, int axis);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1F;
  bool inertia_ = true;
  float decelerationRate_ = 0.135F;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  Event<Vector2> onValueChanged_;
};

}  // namespace engine
