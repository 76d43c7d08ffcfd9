// The size of a text as UTF-16, the unit of every read budget of the lines files and the BI queue.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orvalle::DataStorage {

class ByteExtensions {
 public:
  // Two bytes per UTF-16 code unit of the UTF-8 text, so a character outside the basic plane counts four and
  // an ill-formed sequence counts as the U+FFFD it reads as.
  static std::int64_t GetSizeInBytes(std::string_view text);
};

}  // namespace Orvalle::DataStorage
