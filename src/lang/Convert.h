// The platform's conversions of reals to integers: rounded halves to even, failing outside the range.
#pragma once

#include <cstdint>

namespace lang {

class Convert {
 public:
  // Nearest integer, halves to even; std::overflow_error for NaN or a result outside the 32-bit range.
  static int32_t ToInt32(double value);
  // Nearest integer, halves to even; std::overflow_error for NaN or a result outside the 64-bit range.
  static int64_t ToInt64(double value);
};

}  // namespace lang
