// Conversion between the UTF-8 text of every boundary and the UTF-16 text the game indexes and hashes.
#pragma once

#include <string>
#include <string_view>

namespace lang {

class Utf {
 public:
  // Each maximal ill-formed subsequence becomes one U+FFFD, as the platform's decoder does.
  static std::u16string ToUtf16(std::string_view utf8);
  // An unpaired surrogate becomes U+FFFD.
  static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace lang
