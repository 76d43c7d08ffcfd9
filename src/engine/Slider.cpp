// The slider: pointer positions on the track to values, and values to the fill's and handle's anchors.
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

// Keeps one value within a range and mirrors it in the anchors of the fill and handle. A press or
// drag goes through MoveTo, which turns the pointer's position into a share of the track, then
// through SetNormalizedValue to Set. Changes of range, rounding or value end in Set too, which
// limits the value, places the visuals and then raises the event. A new direction, fill or handle
// only needs UpdateVisuals.
void Slider::SetMinValue(float min) {
  min_ = min;
  // std::clamp in Set requires min_ <= max_. With a range of 0 to 1, a minimum of 5 gives 5 to 5
  // and moves the value to 5.
  max_ = std::max(max_, min_);
  Set(value_, true);
}

void Slider::SetMaxValue(float max) {
  max_ = std::max(max, min_);
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so its share is 0.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

// With a range of 10 to 20, a share of 0.25 sets 12.5.
void Slider::SetNormalizedValue(float value) {
  Set(min_ + (max_ - min_) * value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base records the press for the Pressed look.
  Selectable::OnPointerDown(data);
  if (IsInteractable()) {
    MoveTo(data.position);
  }
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) {
    MoveTo(data.position);
  }
}

// The result indexes a Vector2: 0 for x, 1 for y.
int Slider::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::Set(float value, bool notify) {
  float clamped = std::clamp(value, min_, max_);
  if (wholeNumbers_) {
    clamped = std::round(clamped);
  }
  // Compared after limiting, so asking for 5 while already at a maximum of 1 raises nothing.
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even for an unchanged value, because a new range alone shifts its share.
  UpdateVisuals();
  if (changed && notify) {
    onValueChanged_.InvokeLoggingErrors(value_);
  }
}

void Slider::MoveTo(Vector2 position) {
  const RectTransform* track = nullptr;
  if (const RectTransform* fill = fill_.Get()) {
    track = fill->Parent();
  }
  if (track == nullptr) {
    if (const RectTransform* handle = handle_.Get()) {
      track = handle->Parent();
    }
  }
  if (track == nullptr) {
    track = &RectTransform::Of(gameObject());
  }
  const Rect rect = track->GetRect();
  const Vector2 local = track->InverseTransformPoint(position);
  const int axis = Axis();
  const float length = rect.Size()[axis];
  // A track without length has no positions to tell apart and would divide by zero.
  if (length <= 0) {
    return;
  }
  // On a track starting at -50 and 200 long, local 0 gives 50 / 200 = 0.25, or 0.75 when reversed.
  float share = std::clamp((local[axis] - rect.Min()[axis]) / length, 0.0F, 1.0F);
  if (Reversed()) {
    share = 1 - share;
  }
  SetNormalizedValue(share);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float share = NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    if (Reversed()) {
      // Reversed, a share of 0.25 spans 0.75 to 1, growing from the far end.
      min[axis] = 1 - share;
    } else {
      max[axis] = share;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Equal anchors pin the handle to a point along the track, while the other axis stays fully
    // stretched.
    min[axis] = max[axis] = Reversed() ? 1 - share : share;
    handle->SetAnchors(min, max);
  }
}

}  // namespace engine
