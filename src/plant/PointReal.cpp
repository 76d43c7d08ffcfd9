// Point-notation reals read by their grammar first, then converted without the locale.
#include "plant/PointReal.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace plant {
namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsWhiteSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<float> ReadPointReal(std::string_view text) {
  text = TrimWhiteSpace(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::size_t numberStart = i;
  int digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) {
    return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    std::size_t exponentDigits = j;
    while (j < text.size() && IsDigit(text[j])) {
      ++j;
    }
    if (j == exponentDigits) {
      return std::nullopt;
    }
    i = j;
  }
  if (i != text.size()) {
    return std::nullopt;
  }
  // strtof is locale-bound and from_chars takes no leading '+', so the checked text goes through
  // from_chars without its sign; a value beyond the float range reads as infinity or zero, as a real parse
  // does.
  std::string_view number = text.substr(numberStart);
  float result = 0.0F;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error == std::errc::result_out_of_range) {
    std::size_t exponent = number.find_first_of("eE");
    bool huge = exponent == std::string_view::npos
                    ? number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos
                    : number.find('-', exponent) == std::string_view::npos;
    result = huge ? std::numeric_limits<float>::infinity() : 0.0F;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -result : result;
}

}  // namespace plant
