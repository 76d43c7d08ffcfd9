// Rounding by hand rather than std::nearbyint, so a changed floating-point rounding mode cannot alter seeds.
#include "lang/Math.h"

#include <cmath>

namespace lang {
namespace {

template <typename Real>
Real RoundHalfToEven(Real value, Real integralFrom) {
  if (!std::isfinite(value) || std::fabs(value) >= integralFrom)
    return value;
  Real below = std::floor(value);
  Real fraction = value - below;
  Real result = below;
  if (fraction > Real(0.5) || (fraction == Real(0.5) && std::fmod(below, Real(2)) != 0))
    result = below + 1;
  return std::copysign(result, value);
}

}  // namespace

double Math::Round(double value) {
  return RoundHalfToEven(value, 4503599627370496.0);
}

float Math::Round(float value) {
  return RoundHalfToEven(value, 8388608.0f);
}

}  // namespace lang
