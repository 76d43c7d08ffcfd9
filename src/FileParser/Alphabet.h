// The letters a language's game words are made of, so that a word file of another language, encoding or
// scramble is recognised at load.
#pragma once

#include <bitset>
#include <string_view>

namespace Words {

class Alphabet {
 public:
  // The alphabet of the language code, or nullptr for a language whose letters are not listed here; its
  // words are only checked to have been well-formed UTF-8.
  static const Alphabet* Of(std::string_view languageCode);

  // True when every character of the well-formed UTF-8 word is a letter of this alphabet.
  bool Spells(std::string_view word) const;
  // True when the decoded word holds no replacement character, the mark of an ill-formed byte sequence.
  static bool WellFormed(std::string_view word);

 private:
  explicit Alphabet(std::u16string_view letters);

  // The listed letters all lie below U+0800, where UTF-8 takes one or two bytes.
  static constexpr std::size_t kRange = 0x800;
  std::bitset<kRange> letters_;
};

}  // namespace Words
