// Sizes the canvas for the screen: the reference layout of 1080 × 1920 (portrait) scaled to fit by width,
// height or a blend of the two.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// The whole interface shares one canvas space: the rule of the most recently enabled scaler applies to every
// root canvas (the game has one rule), and without any scaler the defaults below apply. The scale factor is
// 2^lerp(log2(screen width / reference width), log2(screen height / reference height), match), so a screen
// of the reference's shape shows exactly the reference size and another shape gains room along one axis.
class CanvasScaler final : public Component {
 public:
  // 1080 × 1920 by default.
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 (the default) keeps the reference width, 1 the reference height; between them a blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

 protected:
  void OnEnable() override;

 private:
  void Apply() const;

  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
