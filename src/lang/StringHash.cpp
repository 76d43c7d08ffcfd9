// Two interleaved multiply-by-33 chains over alternate code units, combined at the end.
#include "lang/StringHash.h"

#include "lang/Utf.h"

namespace lang {

int32_t StringHash::Of(std::u16string_view text) {
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  const size_t n = text.size();
  for (size_t i = 0; i < n; i += 2) {
    char16_t first = text[i];
    if (first == 0)
      break;
    h1 = (h1 * 33) ^ first;
    if (i + 1 == n)
      break;
    char16_t second = text[i + 1];
    if (second == 0)
      break;
    h2 = (h2 * 33) ^ second;
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

int32_t StringHash::Of(std::string_view utf8) {
  return Of(Utf::ToUtf16(utf8));
}

}  // namespace lang
