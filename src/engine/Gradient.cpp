// Linear interpolation between gradient keys.
#include "engine/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// The keys around `time` and the share of the way from the first to the second.
template <class Key>
struct Span {
  const Key* a;
  const Key* b;
  float share;
};

// Needs a non-empty list sorted by time, since it reads both ends unchecked and then searches by
// halves. The pointers refer into `keys`, so they hold only while that vector stays unchanged.
template <class Key>
Span<Key> Around(const std::vector<Key>& keys, float time) {
  if (time <= keys.front().time) {
    return {&keys.front(), &keys.front(), 0};
  }
  if (time >= keys.back().time) {
    return {&keys.back(), &keys.back(), 0};
  }
  // The two returns above leave a time strictly between the first and last key, so `after` is
  // neither begin nor end. Its time is greater than `time`, which keeps the divisor above 0: keys
  // at 0.2 and 0.6 with time 0.3 give a share of 0.25.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& before = *(after - 1);
  return {&before, &*after, (time - before.time) / (after->time - before.time)};
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // Stable, so keys with equal times keep the caller's order, which decides the colours on either
  // side of a hard step.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color result{1, 1, 1, 1};
  if (!colorKeys_.empty()) {
    const auto [a, b, s] = Around(colorKeys_, time);
    result.r = a->color.r + (b->color.r - a->color.r) * s;
    result.g = a->color.g + (b->color.g - a->color.g) * s;
    result.b = a->color.b + (b->color.b - a->color.b) * s;
  }
  if (!alphaKeys_.empty()) {
    const auto [a, b, s] = Around(alphaKeys_, time);
    result.a = a->alpha + (b->alpha - a->alpha) * s;
  }
  return result;
}

}  // namespace engine
