// The platform's rounding of reals: to the nearest integer, halves to the even neighbour.
#pragma once

namespace lang {

class Math {
 public:
  // Keeps the sign (-0.4 gives -0.0); NaN and infinities come back unchanged.
  static double Round(double value);
  static float Round(float value);
};

}  // namespace lang
