// Lenient reading of the stored battle-pass fields: what does not parse takes its type's zero value.
#include "BattlePass/BattlePassText.h"

#include <charconv>
#include <system_error>

namespace BattlePassText {

// The pieces are views into text, so its characters must outlive them. "a||b" gives "a", "", "b"
// when empty pieces are kept, otherwise "a", "b".
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The equality lets a trailing separator yield a last empty piece: for "a|" start reaches 2, the
  // size.
  while (start <= text.size()) {
    const std::size_t at = text.find(separator, start);
    const std::size_t end = at == std::string_view::npos ? text.size() : at;
    if (keepEmpty || end > start) {
      pieces.push_back(text.substr(start, end - start));
    }
    if (at == std::string_view::npos) {
      break;
    }
    start = at + 1;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      text += separator;
    }
    text += pieces[i];
  }
  return text;
}

bool Bool(std::string_view text) {
  if (text.size() != 4) {
    return false;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // Folds ASCII capitals by hand, independent of the locale.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != "true"[i]) {
      return false;
    }
  }
  return true;
}

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

std::int64_t Integer(std::string_view text) {
  std::int64_t value = 0;
  // from_chars stops at the first unusable character, so the end test rejects "12a". A leading
  // space or '+', or a value beyond 64 bits, also gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace BattlePassText
