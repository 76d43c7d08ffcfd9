// A control for a value in a range: pressed or dragged along its track, shown by a fill and a handle.
#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The fill is stretched from the track's start to the value, and the handle's anchors sit at the value; both
// are placed whenever the value changes. The track is the fill's parent (else the handle's, else the slider).
class Slider final : public Selectable, public IDragHandler {
 public:
  // 0 to 1 by default; a maximum below the minimum is raised to it.
  float MinValue() const { return min_; }
  void SetMinValue(float min);
  float MaxValue() const { return max_; }
  void SetMaxValue(float max);
  // Rounds the value to whole numbers; false by default.
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float Value() const { return value_; }
  // Clamps (and rounds), places the fill and handle, and raises OnValueChanged when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a share of the range, 0 to 1.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);

  RectTransform* FillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* handle);

  // Raised with the new value, at the interface-events stage when the player moves it.
  Event<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void MoveTo(Vector2 position);
  void UpdateVisuals();
  int Axis() const;
  bool Reversed() const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
  Event<float> onValueChanged_;
};

}  // namespace engine
