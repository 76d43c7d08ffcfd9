// The platform's text hash over UTF-16 code units, which seeds are derived from.
#pragma once

#include <cstdint>
#include <string_view>

namespace lang {

class StringHash {
 public:
  // Stops at the end or at the first unit of value 0, as the platform does.
  static int32_t Of(std::u16string_view text);
  // The hash of the text's UTF-16 form.
  static int32_t Of(std::string_view utf8);
  // An integer hashes to itself.
  static int32_t Of(int32_t value) { return value; }
};

}  // namespace lang
