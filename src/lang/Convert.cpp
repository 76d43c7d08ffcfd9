// Range checks come before any cast, so no out-of-range conversion (undefined in C++) is ever evaluated.
#include "lang/Convert.h"

#include <stdexcept>

#include "lang/Math.h"

namespace lang {

int32_t Convert::ToInt32(double value) {
  if (!(value >= -2147483648.5 && value < 2147483647.5)) {
    throw std::overflow_error("Convert::ToInt32: value was either too large or too small for an Int32");
  }
  return static_cast<int32_t>(Math::Round(value));
}

int64_t Convert::ToInt64(double value) {
  double rounded = Math::Round(value);
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
    throw std::overflow_error("Convert::ToInt64: value was either too large or too small for an Int64");
  }
  return static_cast<int64_t>(rounded);
}

}  // namespace lang
