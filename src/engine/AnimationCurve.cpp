// Hermite interpolation between keyframes.
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

// Evaluates a value over time from keyframes sorted once here, which the binary search in Evaluate
// relies on. Linear and EaseInOut differ only in the tangents they give their two keys.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float start, float from, float end, float to) {
  const float slope = end > start ? (to - from) / (end - start) : 0;
  return AnimationCurve({{start, from, slope, slope}, {end, to, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float start, float from, float end, float to) {
  return AnimationCurve({{start, from, 0, 0}, {end, to, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) {
    return 0;
  }
  if (time <= keys_.front().time) {
    return keys_.front().value;
  }
  if (time >= keys_.back().time) {
    return keys_.back().value;
  }
  // The two checks above leave a time strictly inside the curve, so there is a key on each side
  // and the span is above 0.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, hence the factor span. EaseInOut from 0 to 1 gives
  // 0.15625 at s = 0.25.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
