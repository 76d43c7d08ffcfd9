// A curve of one value over time through keyframes with tangents, as animations and speed ramps author it.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (start, from) to (end, to).
  static AnimationCurve Linear(float start, float from, float end, float to);
  // Flat at both ends: a smooth step from (start, from) to (end, to).
  static AnimationCurve EaseInOut(float start, float from, float end, float to);

  // The value at `time`: cubic Hermite between keys, the first or last key's value outside them, 0 with no
  // key at all.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
