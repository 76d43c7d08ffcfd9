// Cyrillic letters written in Latin ones.
#pragma once

#include <map>
#include <string>
#include <string_view>

class Transliterator {
 public:
  // Each Cyrillic letter of the table by its Latin text (the hard and soft signs by nothing); any other
  // character unchanged.
  static std::string transliterate(std::string_view str);
  // Upper and lower case letters to their Latin text, built on first use.
  static const std::map<char16_t, std::u16string>& CharMap();
};
