// A colour blend between a start and a target colour at a weight that an authored clip moves from 0 to 1,
// written to the text or image on the same object.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class ColorConstraint : public engine::Component {
 public:
  // Collapses a blend already applied onto its target first, so the next clip blends on from there.
  void SetColor(engine::Color colour);
  // Shows the colour at once.
  void ForceSetColor(engine::Color colour);
  // Both weights to 0: the start colour shows.
  void ResetConstraint();
  // Start and target at once, weights 0, applied (the flying letter's blank and forced colours).
  void SetBoth(engine::Color start, engine::Color target);

  float Weight = 0;
  engine::Color StartColor() const { return _startColor; }
  engine::Color NewColor() const { return _newColor; }

 protected:
  void Awake() override;
  void OnEnable() override { ResetConstraint(); }
  void Update() override;

 private:
  void Apply();

  engine::Color _startColor{0, 0, 0, 0};
  engine::Color _newColor{0, 0, 0, 0};
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::Text> _text;
  float _weight = 0;
};
