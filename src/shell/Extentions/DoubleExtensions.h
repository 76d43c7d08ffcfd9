// Invariant texts of double-precision reals.
#pragma once

#include <string>

#include "lang/NumberText.h"

namespace Extentions {

class DoubleExtensions {
 public:
  // The shortest invariant text that reads back to the same value ("0.6", not "0,6").
  static std::string ToInvariantString(double value) { return lang::NumberText::ToString(value); }
};

}  // namespace Extentions
