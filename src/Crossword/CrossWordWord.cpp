// The placed word's text and hash.
#include "Crossword/CrossWordWord.h"

#include "GameLogic/ArrayExtensions.h"
#include "lang/Utf.h"

// Derives a placed word's text and hash from its cells; the text is not stored but rebuilt in each
// call.
std::string CrossWordWord::word() const {
  std::u16string text;
  text.reserve(letters.size());
  for (const auto& cell : letters) {
    text.push_back(cell->letter);
  }
  return lang::Utf::ToUtf8(text);
}

int32_t CrossWordWord::GetHashCode() const {
  const uint32_t cells = static_cast<uint32_t>(ArrayExtensions::GetOrderIndependentHashCode(letters));
  // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined.
  const uint32_t inner = 397u * cells + 5831533u + static_cast<uint32_t>(wordDirection);
  return static_cast<int32_t>(inner * 397u);
}
