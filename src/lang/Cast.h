// Plain casts of reals to integers: truncation toward zero, defined for every input.
#pragma once

#include <cstdint>

namespace lang {

class Cast {
 public:
  // Truncates toward zero; NaN and values outside the range give INT32_MIN, as the x86 platform does.
  static int32_t ToInt32(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0))
      return INT32_MIN;
    return static_cast<int32_t>(value);
  }
  // Truncates toward zero; NaN and values outside the range give INT64_MIN.
  static int64_t ToInt64(double value) {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
      return INT64_MIN;
    return static_cast<int64_t>(value);
  }
};

}  // namespace lang
