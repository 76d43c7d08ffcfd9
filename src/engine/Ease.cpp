// The easing formulas, each written for t in [0, 1].
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // the usual overshoot of the back curves, about 10 %
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot over each half
constexpr float kElastic = 2 * kPi / 3;       // one third of a turn per unit: three wiggles
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1/d; each
// later one is centred on its own dip and lifted by 0.75, 0.9375 or 0.984375. For t = 0.5 the
// second applies: (0.5 - 1.5/2.75) squared times n is about 0.0156, giving 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) {
    return n * t * t;
  }
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The in-out form of a family from its in form: the in curve over the first half, mirrored over the second.
template <class In>
float InOut(float t, In in) {
  // Both halves meet at 0.5 as long as in(1) is 1. With the square, 0.25 gives 0.125 and 0.75
  // gives 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
  float result = 1;
  for (int i = 0; i < n; ++i) {
    result *= t;
  }
  return result;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The formulas rely on this range; the circular one would otherwise take the root of a negative
  // number.
  t = std::clamp(t, 0.0f, 1.0f);
  const auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
  // The power alone would give about 0.001 at 0, so the start is set to exactly 0.
  const auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  const auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
  const auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return inSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return 1 - Power(1 - t, 2);
    case Ease::InOutQuad:
      return InOut(t, power(2));
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return 1 - Power(1 - t, 3);
    case Ease::InOutCubic:
      return InOut(t, power(3));
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1 - Power(1 - t, 4);
    case Ease::InOutQuart:
      return InOut(t, power(4));
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return 1 - Power(1 - t, 5);
    case Ease::InOutQuint:
      return InOut(t, power(5));
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return 1 - inExpo(1 - t);
    case Ease::InOutExpo:
      return InOut(t, inExpo);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return 1 - inCirc(1 - t);
    case Ease::InOutCirc:
      return InOut(t, inCirc);
    case Ease::InBack:
      // Negative until t passes about 0.63, since the square outweighs the cube there: 0.5 gives
      // about -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      // t - 1 is zero or negative, so the cube pulls down while the square lifts the curve above
      // 1.
      return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    case Ease::InOutBack:
      // This larger factor dips to about -0.2, which InOut halves to -0.1, as deep as InBack.
      return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic:
      // The ends are returned directly because the wave is not quite zero at t = 0. At 1 the sine
      // is -1, so the formula meets 1.
      return t <= 0 || t >= 1 ? t : -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
    case Ease::OutElastic:
      return t <= 0 || t >= 1 ? t : std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
      return InOut(t, [](float x) {
        return x <= 0 || x >= 1 ? x
                                : -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 11.125f) * kElasticInOut);
      });
    case Ease::InBounce:
      // Turned about the centre, so the small bounces come first.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  // Reached only by a value outside the enumeration, which is treated as linear.
  return t;
}

}  // namespace engine
