// Invariant simple case mapping: one UTF-16 code unit to one, so lengths and indices never change.
#pragma once

#include <string>
#include <string_view>

namespace lang {

class TextCase {
 public:
  // The unit itself when it has no single-unit mapping ("ß" stays "ß", surrogates stay).
  static char16_t ToUpper(char16_t unit);
  static char16_t ToLower(char16_t unit);
  static std::u16string ToUpper(std::u16string_view text);
  static std::u16string ToLower(std::u16string_view text);
  // Through UTF-16; ill-formed bytes come back as U+FFFD.
  static std::string ToUpper(std::string_view utf8);
  static std::string ToLower(std::string_view utf8);
};

}  // namespace lang
