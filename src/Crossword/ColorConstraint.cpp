// The colour blend: applied only in frames whose weight changed.
#include "Crossword/ColorConstraint.h"

#include <algorithm>

// Blends the colour of a text or image from a start to a target colour. Awake picks the component
// and takes its colour as both ends; outside code then moves Weight, and Update applies it. The
// private weight remembers what was last applied, so the setters reset both.
void ColorConstraint::Awake() {
  // An image on the object first, else a text; with neither the constraint stays inert.
  if (auto* image = GetComponent<engine::Image>()) {
    _image = image;
    _startColor = image->Color();
  } else if (auto* text = GetComponent<engine::Text>()) {
    _text = text;
    _startColor = text->Color();
  }
  _newColor = _startColor;
}

void ColorConstraint::SetColor(engine::Color colour) {
  // A blend cut short at 0.4 also jumps to its full target here; at weight 0 the start colour
  // stays and just the target changes.
  if (_weight > 0) {
    _startColor = _newColor;
    Weight = 0;
    _weight = 0;
    Apply();
  }
  _newColor = colour;
}

void ColorConstraint::ForceSetColor(engine::Color colour) {
  SetBoth(colour, colour);
}

void ColorConstraint::SetBoth(engine::Color start, engine::Color target) {
  _startColor = start;
  _newColor = target;
  Weight = 0;
  _weight = 0;
  Apply();
}

void ColorConstraint::ResetConstraint() {
  Weight = 0;
  _weight = 0;
  Apply();
}

void ColorConstraint::Update() {
  if (Weight != _weight) {
    Apply();
    _weight = Weight;
  }
}

void ColorConstraint::Apply() {
  // A weight outside 0 to 1 shows the nearer end colour.
  const float w = std::clamp(Weight, 0.0F, 1.0F);
  const engine::Color colour{
      _startColor.r + (_newColor.r - _startColor.r) * w, _startColor.g + (_newColor.g - _startColor.g) * w,
      _startColor.b + (_newColor.b - _startColor.b) * w, _startColor.a + (_newColor.a - _startColor.a) * w};
  if (engine::Text* text = _text.Get()) {
    text->SetColor(colour);
  } else if (engine::Image* image = _image.Get()) {
    image->SetColor(colour);
  }
}
