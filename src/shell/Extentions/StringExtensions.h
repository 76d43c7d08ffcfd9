// Text helpers of the interface code.
#pragma once

#include <string_view>

namespace Extentions {

class StringExtensions {
 public:
  // True when `toCheck` occurs in `source`, comparing UTF-16 units ordinally after simple upper-casing; an
  // empty `toCheck` occurs everywhere.
  static bool ContainsIgnoreCase(std::string_view source, std::string_view toCheck);
};

}  // namespace Extentions
