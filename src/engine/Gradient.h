// A colour that changes along 0 to 1 through colour keys and alpha keys, as a particle's colour over its
// lifetime.
#pragma once

#include <vector>

#include "engine/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // its alpha is not used
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  // Opaque white throughout until keys are set.
  Gradient() = default;
  // Keys in any order; each list is sorted by time.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

  // The colour at `time`: red, green and blue between the colour keys and alpha between the alpha keys, each
  // linear and held beyond the first and last key; white or opaque where a list is empty.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
