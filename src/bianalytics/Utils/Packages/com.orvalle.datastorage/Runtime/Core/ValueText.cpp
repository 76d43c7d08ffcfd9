// Number and boolean texts through std::from_chars and std::to_chars, which ignore the locale.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Orvalle::DataStorage {
namespace {

// Parses integers, reals and booleans from text and formats reals. The parsers first cut the
// surrounding white space and then need the whole rest to match, so "12 px" gives none rather than
// 12. Integers go through one 64-bit parser, whose result the 32-bit one narrows, and reals
// through one template for both widths. The functions share no state.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  // A blank text has no first character to keep, and substr would throw std::out_of_range at npos.
  return first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
}

std::optional<std::int64_t> TryParseSigned(std::string_view text) {
  std::string_view digits = Trimmed(text);
  // std::from_chars takes a minus but no plus, so one plus is cut here. "+-5" keeps its plus and
  // fails, where cutting it would give -5.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
    digits.remove_prefix(1);
  }
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char lower = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (lower != word[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::int64_t ParseDecimal(const StorageText& text) {
  if (!text) {
    throw std::invalid_argument("no text to read a decimal integer from");
  }
  if (std::optional<std::int64_t> value = TryParseSigned(*text)) {
    return *value;
  }
  throw std::invalid_argument("not a decimal 64-bit integer: \"" + *text + "\"");
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  return TryParseSigned(text);
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
  std::optional<std::int64_t> value = TryParseSigned(text);
  // Checked before the cast, which would wrap: 2147483648 fits 64 bits but would turn into
  // -2147483648.
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*value);
}

namespace {

// Keeps the caller's width, since 0.1f gives "0.1" but the same value widened to double gives
// "0.10000000149011612".
template <class Real>
std::string ShortestText(Real value) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace

std::string FloatText(float value) {
  return ShortestText(value);
}

std::string DoubleText(double value) {
  return ShortestText(value);
}

namespace {

template <class Real>
std::optional<Real> TryParseReal(std::string_view text) {
  std::string_view number = Trimmed(text);
  if (number.size() > 1 && number.front() == '+' && number[1] != '-') {
    number.remove_prefix(1);
  }
  Real value = 0;
  // Reads at the target's own width, so "1e39" is out of range for float and gives none, yet
  // parses as a double.
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<float> TryParseFloat(std::string_view text) {
  return TryParseReal<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
  return TryParseReal<double>(text);
}

std::string FixedText(double value, int decimals) {
  // The largest double has 309 digits before the point, so with a sign and the point 89 decimals
  // still fit. A text too long for the buffer comes back as "0".
  std::array<char, 400> buffer{};
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string_view word = Trimmed(text);
  if (EqualsIgnoringCase(word, "true")) {
    return true;
  }
  if (EqualsIgnoringCase(word, "false")) {
    return false;
  }
  return std::nullopt;
}

}  // namespace Orvalle::DataStorage
