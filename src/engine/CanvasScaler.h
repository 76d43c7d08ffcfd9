// Sizes the canvas for the screen: the reference layout of 1080 × 1920 (portrait) scaled to fit by width,
// height or a blend of the two.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

enum class ScreenMatchMode {
  // Blends the width and height fits by MatchWidthOrHeight.
  MatchWidthOrHeight,
  // The smaller of the two fits, so the whole reference layout is on screen: a taller screen gains canvas
  // height, and a wider one (a landscape window) shows the reference width in a centred column with empty
  // sides (Screen::CanvasArea), since a portrait layout stretched sideways falls apart.
  Expand,
};

// The whole interface shares one canvas space: the rule of the most recently enabled scaler applies to every
// root canvas (the game has one rule), and without any scaler the defaults below apply. The scale factor is
// 2^lerp(log2(screen width / reference width), log2(screen height / reference height), match), so a screen
// of the reference's shape shows exactly the reference size and another shape gains room along one axis.
// Under Expand the scale factor is min(screen width / reference width, screen height / reference height).
class CanvasScaler final : public Component {
 public:
  // 1080 × 1920 by default.
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 (the default) keeps the reference width, 1 the reference height; between them a blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // MatchWidthOrHeight by default.
  ScreenMatchMode MatchMode() const { return mode_; }
  void SetMatchMode(ScreenMatchMode mode);

 protected:
  void OnEnable() override;

 private:
  void Apply() const;

  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
  ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace engine
