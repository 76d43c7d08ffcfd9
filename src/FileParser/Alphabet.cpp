// The game words' alphabets of the shipped languages.
#include "FileParser/Alphabet.h"

#include <array>
#include <utility>

namespace Words {
namespace {

constexpr std::u16string_view kLatin = u"abcdefghijklmnopqrstuvwxyz";

}  // namespace

// A letter at or above kRange would make set() throw std::out_of_range; a repeated letter changes
// nothing.
Alphabet::Alphabet(std::u16string_view letters) {
  for (char16_t letter : letters) {
    letters_.set(letter);
  }
}

// The tables are built on the first call and live until the program ends, so callers may keep the
// pointer. Codes match exactly: "pt" or "EN" gives nullptr.
const Alphabet* Alphabet::Of(std::string_view languageCode) {
  static const Alphabet russian(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  static const Alphabet english(kLatin);
  static const Alphabet german(std::u16string(kLatin) + u"äöüß");
  static const Alphabet indonesian(kLatin);
  static const Alphabet portuguese(std::u16string(kLatin) + u"àáâãçéêíóôõúü");
  static const std::array<std::pair<std::string_view, const Alphabet*>, 5> known = {{
      {"ru", &russian},
      {"en", &english},
      {"de", &german},
      {"id", &indonesian},
      {"pt-BR", &portuguese},
  }};
  for (const auto& [code, alphabet] : known) {
    if (code == languageCode) {
      return alphabet;
    }
  }
  return nullptr;
}

bool Alphabet::Spells(std::string_view word) const {
  const auto* p = reinterpret_cast<const unsigned char*>(word.data());
  const auto* end = p + word.size();
  while (p < end) {
    std::size_t code = 0;
    if (*p < 0x80) {
      code = *p++;
    } else if ((*p & 0xE0) == 0xC0 && end - p > 1) {
      // For "я", bytes D1 8F: 0x11 << 6 is 0x440, and the low bits 0x0F make it 0x44F.
      code = (std::size_t{*p & 0x1Fu} << 6) | (p[1] & 0x3Fu);
      p += 2;
    } else {
      return false;
    }
    // Two bytes give at most 0x7FF, so test() stays within kRange. Capitals are not listed and
    // fail here.
    if (!letters_.test(code)) {
      return false;
    }
  }
  // An empty word also gets here.
  return true;
}

bool Alphabet::WellFormed(std::string_view word) {
  return word.find("\xEF\xBF\xBD") == std::string_view::npos;
}

}  // namespace Words
