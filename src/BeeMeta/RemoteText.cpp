// Parsing that reads the whole entry or nothing, so "12x" is no number.
#include "BeeMeta/RemoteText.h"

#include <charconv>
#include <system_error>

namespace RemoteText {
namespace {

// Cuts remote text into pieces and reads numbers from them. Trim and Split return views into the
// caller's text, which must outlive them. Int and Real share Number, which trims first and then
// requires from_chars to use up every character, so " 12 " gives 12, while "+5", an empty text or
// a value too large for the type gives none.
template <class T>
std::optional<T> Number(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Text "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<int> Int(std::string_view text) {
  return Number<int>(text);
}

std::optional<float> Real(std::string_view text) {
  return Number<float>(text);
}

}  // namespace RemoteText
