// Numbers are handled as a decimal digit string with a scale, as the platform's formatter does, so the
// general and custom layouts can be applied the same way to integers and reals.
#include "lang/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace lang {
namespace {

// value = 0.d1 d2 d3 ... x 10^scale; digits carry no leading or trailing zeros, and zero has none.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  // The power of ten that places the point: 123.45 is "12345" with scale 3, and 0.001 is "1" with
  // scale -2.
  int scale = 0;
};

// The digits are read as a fraction after "0.", so dropping zeros at the end leaves the value and
// the scale alone: 1200 goes from "1200" to "12", both with scale 4. When nothing is left the
// scale is reset, so that zero has a single form.
void TrimTrailingZeros(DecimalNumber& number) {
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  if (number.digits.empty())
    number.scale = 0;
}

DecimalNumber FromMagnitude(bool negative, uint64_t magnitude) {
  DecimalNumber number;
  number.negative = negative;
  if (magnitude == 0)
    return number;
  number.digits = std::to_string(magnitude);
  // Taken before the trim, because the scale has to count all the integer digits, including the
  // zeros about to be dropped.
  number.scale = static_cast<int>(number.digits.size());
  TrimTrailingZeros(number);
  return number;
}

// From the scientific text of std::to_chars ("d.ddde+XX"); precision < 0 asks for the shortest digits.
template <typename Real>
DecimalNumber FromReal(Real value, int precision) {
  DecimalNumber number;
  // The sign bit is read instead of comparing with 0, so that negative zero keeps its sign and can
  // be written as "-0".
  number.negative = std::signbit(value);
  if (value == 0)
    return number;
  char buffer[64];
  // The precision here counts significant digits, while std::to_chars counts digits after the
  // point, hence the minus one.
  std::to_chars_result result =
      precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
                    : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    precision - 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    // Skips the sign, which is already stored, and the point, whose place the scale will carry.
    if (c >= '0' && c <= '9')
      number.digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  // std::from_chars does not accept a leading plus, although std::to_chars writes one.
  if (exponentText.front() == '+')
    exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // One digit stands before the point in the text and none in this form, so the scale is one
  // higher: 1.5e-05 becomes "15" with scale -4.
  number.scale = exponent + 1;
  TrimTrailingZeros(number);
  return number;
}

std::string NonFinite(double value) {
  if (std::isnan(value))
    return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

void AppendExponent(std::string& out, int exponent) {
  out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2)
    out.push_back('0');
  out += digits;
}

// Writes fixed notation while the scale lies between -3 and maxDigits, and scientific otherwise.
// With a limit of 15, 0.0001 (scale -3) stays fixed, 0.00001 (scale -4) becomes "1E-05" and a one
// followed by 21 zeros (scale 22) becomes "1E+21".
std::string FormatGeneral(const DecimalNumber& number, int maxDigits) {
  std::string out;
  if (number.negative)
    out.push_back('-');
  const std::string& d = number.digits;
  if (d.empty()) {
    out.push_back('0');
    return out;
  }
  const int n = static_cast<int>(d.size());
  if (number.scale > maxDigits || number.scale < -3) {
    out.push_back(d[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(d, 1);
    }
    AppendExponent(out, number.scale - 1);
  } else if (number.scale > 0) {
    // All digits belong to the integer part, and the zeros that were trimmed are put back: "12"
    // with scale 4 gives "1200".
    if (n <= number.scale) {
      out += d;
      out.append(static_cast<size_t>(number.scale - n), '0');
    } else {
      out.append(d, 0, static_cast<size_t>(number.scale));
      out.push_back('.');
      out.append(d, static_cast<size_t>(number.scale));
    }
  } else {
    // The value is below 1, and a negative scale counts the zeros between the point and the first
    // digit: "5" with scale -1 gives "0.05".
    out += "0.";
    out.append(static_cast<size_t>(-number.scale), '0');
    out += d;
  }
  return out;
}

// Keeps `position` digits after rounding half away from zero on the next digit.
void RoundAt(DecimalNumber& number, int position) {
  std::string& d = number.digits;
  if (position >= static_cast<int>(d.size()))
    return;
  // The cut lies at least one place to the left of the first digit, so the value is under a tenth
  // of the last kept place and rounds to zero. Position 0 is different: 0.7 cut to an integer
  // still has to become 1.
  if (position < 0) {
    d.clear();
    number.scale = 0;
    return;
  }
  bool up = d[static_cast<size_t>(position)] >= '5';
  d.resize(static_cast<size_t>(position));
  if (up) {
    // Carries through trailing nines. If they run out, a new leading 1 moves the point: 9.96 kept
    // to two digits goes from "99" to "00", then to "100" with scale 2, which trims to "1" with
    // scale 2, that is 10.
    int i = position - 1;
    while (i >= 0 && d[static_cast<size_t>(i)] == '9')
      d[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d[static_cast<size_t>(i)];
    } else {
      d.insert(d.begin(), '1');
      ++number.scale;
    }
  }
  TrimTrailingZeros(number);
}

// A format is standard when it is one letter followed by at most two digits of precision.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || format.size() > 3)
    return false;
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
    return false;
  // -1 means that no precision was given, which callers can tell from an explicit 0 as in "G0".
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (char p : format.substr(1)) {
      if (p < '0' || p > '9')
        return false;
      precision = precision * 10 + (p - '0');
    }
  }
  // Stored only on success, so a letter still 0 tells FormatReal that the format is a custom
  // pattern. The precision may have been changed by then even when the parse fails.
  letter = c;
  return true;
}

[[noreturn]] void Unsupported(std::string_view format) {
  throw std::invalid_argument("unsupported numeric format \"" + std::string(format) + "\"");
}

// Custom patterns: '0' (a digit or zero), '#' (a digit if any), the first '.', quoted or backslash-escaped
// literals; every other character stands for itself.
std::string FormatCustom(DecimalNumber number, std::string_view pattern) {
  // A first pass measures the pattern, since rounding and padding must be settled before the first
  // character is written. It has to skip escapes and quotes just as the second pass does. For
  // "#0.0#" it finds two integer placeholders with the first zero at index 1, and two fraction
  // placeholders with the last zero at index 0.
  int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, lastFracZero = -1;
  bool point = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as its literal.
      i = close == std::string_view::npos ? pattern.size() : close;
    } else if (c == '.') {
      point = true;
    } else if (c == '0' || c == '#') {
      if (point) {
        if (c == '0')
          lastFracZero = fracPlaceholders;
        ++fracPlaceholders;
      } else {
        if (c == '0' && firstZero < 0)
          firstZero = intPlaceholders;
        ++intPlaceholders;
      }
    }
  }

  // The digits to keep are those before the point plus one for each fraction placeholder: 123.456
  // with "0.00" keeps 3 + 2 and becomes 123.46. Rounding can change the scale, so the integer and
  // fraction parts are split off only afterwards.
  RoundAt(number, number.scale + fracPlaceholders);
  const std::string& d = number.digits;
  const int n = static_cast<int>(d.size());
  std::string integer;
  // A value below 1 leaves the integer part empty, which is why "#.##" writes 0.5 as ".5".
  if (number.scale > 0) {
    integer = d.substr(0, static_cast<size_t>(std::min(n, number.scale)));
    if (number.scale > n)
      integer.append(static_cast<size_t>(number.scale - n), '0');
  }
  // Each placeholder from the first '0' up to the point must yield a digit, even one written as
  // '#': "0#" asks for at least two.
  int minInteger = firstZero < 0 ? 0 : intPlaceholders - firstZero;
  if (static_cast<int>(integer.size()) < minInteger) {
    integer.insert(0, static_cast<size_t>(minInteger) - integer.size(), '0');
  }
  std::string fraction;
  if (number.scale < 0) {
    fraction.assign(static_cast<size_t>(-number.scale), '0');
    fraction += d;
  } else if (n > number.scale) {
    fraction = d.substr(static_cast<size_t>(number.scale));
  }
  // Zeros are added only up to the last '0' placeholder: 1.5 gives "1.50" with "0.00" but "1.5"
  // with "0.0#".
  if (static_cast<int>(fraction.size()) < lastFracZero + 1) {
    fraction.append(static_cast<size_t>(lastFracZero + 1) - fraction.size(), '0');
  }

  std::string out;
  // Tested after rounding, so that -0.001 with "0.00" is written "0.00" without a minus. The sign
  // goes ahead of any literal that opens the pattern.
  if (number.negative && !d.empty())
    out.push_back('-');
  // Aligns the integer digits with the placeholders from the right. For 1234 with "00" the offset
  // is 2, so the first placeholder writes "123" and the second "4". For 5 with "##0" it is -2, so
  // the first two write nothing.
  const int offset = static_cast<int>(integer.size()) - intPlaceholders;
  int intIndex = 0, fracIndex = 0;
  point = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      if (++i < pattern.size())
        out.push_back(pattern[i]);
    } else if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, i + 1);
      size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '.' && !point) {
      point = true;
      // Without integer placeholders nothing else would write the integer part: 12.5 with ".00"
      // gives "12.50".
      if (intPlaceholders == 0)
        out += integer;
      // The point is dropped together with an empty fraction, so 2 with "0.##" gives "2".
      if (!fraction.empty())
        out.push_back('.');
    } else if ((c == '0' || c == '#') && !point) {
      if (intIndex == 0 && offset >= 0) {
        out.append(integer, 0, static_cast<size_t>(offset) + 1);
      } else if (offset + intIndex >= 0) {
        out.push_back(integer[static_cast<size_t>(offset + intIndex)]);
      }
      ++intIndex;
    } else if (c == '0' || c == '#') {
      if (fracIndex < static_cast<int>(fraction.size()))
        out.push_back(fraction[static_cast<size_t>(fracIndex)]);
      ++fracIndex;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

char HexDigit(unsigned value, bool upper) {
  return static_cast<char>(value < 10 ? '0' + value : (upper ? 'A' : 'a') + (value - 10));
}

template <typename Real>
std::string FormatReal(Real value, std::string_view format, int generalDigits, int customDigits) {
  // Comes before the format is looked at, so NaN and the infinities are written the same way under
  // every format, even an unsupported one.
  if (!std::isfinite(value))
    return NonFinite(value);
  char letter = 0;
  int precision = -1;
  if (format.empty() || (ParseStandard(format, letter, precision) &&
                         (letter == 'G' || letter == 'g' || letter == 'R' || letter == 'r'))) {
    // "G0" and "R0" still mean the shortest form; a positive precision is refused.
    if (precision > 0)
      Unsupported(format);
    DecimalNumber number = FromReal(value, -1);
    // The limit grows with the digits the value really has: 1234567890123456 has 16 and stays
    // fixed, while a one followed by 15 zeros has a single digit, exceeds the limit of 15 and
    // becomes "1E+15".
    return FormatGeneral(number, std::max(static_cast<int>(number.digits.size()), generalDigits));
  }
  if (letter != 0)
    Unsupported(format);
  // The value is first reduced to customDigits significant digits and then rounded again to the
  // pattern's places, so binary noise beyond them, as in 0.30000000000000004, does not reach the
  // output.
  return FormatCustom(FromReal(value, customDigits), format);
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back()))
    text.remove_suffix(1);
  return text;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = TrimWhite(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty())
    return std::nullopt;
  // The negative side reaches one further: for 32 bits the limit is 2147483648 with a minus and
  // 2147483647 without, so the minimum value parses too. Negating in unsigned arithmetic avoids
  // the signed overflow that value would cause.
  const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(std::numeric_limits<Int>::min())
                                  : static_cast<uint64_t>(std::numeric_limits<Int>::max());
  uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    unsigned digit = static_cast<unsigned>(c - '0');
    // Checked before multiplying, so the magnitude itself never overflows. With limit 2147483647
    // and digit 8 the bound is 214748363, so 214748364 followed by 8 is refused.
    if (magnitude > (limit - digit) / 10)
      return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (negative)
    return static_cast<Int>(uint64_t{0} - magnitude);
  return static_cast<Int>(magnitude);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size())
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c + 32);
    char w = word[i];
    if (w >= 'A' && w <= 'Z')
      w = static_cast<char>(w + 32);
    if (c != w)
      return false;
  }
  return true;
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = TrimWhite(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoringCase(body, "infinity")) {
    return negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
  }
  // A sign before "nan" is accepted and has no effect.
  if (EqualsIgnoringCase(body, "nan"))
    return std::numeric_limits<Real>::quiet_NaN();

  // A clean copy for std::from_chars: no sign, no group separators.
  std::string clean;
  size_t i = 0;
  const size_t n = body.size();
  int mantissaDigits = 0;
  // The power of ten of the first non-zero digit, counted as DecimalNumber counts its scale: 4 for
  // "1,234" and -2 for "0.001". It serves only to tell overflow from underflow further down.
  int significantPosition = 0;
  bool seenNonZero = false;
  // A separator needs a digit before it, but the size of the groups is not checked: "1,2" reads as
  // 12.
  while (i < n && ((body[i] >= '0' && body[i] <= '9') || (body[i] == ',' && mantissaDigits > 0))) {
    if (body[i] != ',') {
      clean.push_back(body[i]);
      ++mantissaDigits;
      if (body[i] != '0')
        seenNonZero = true;
      if (seenNonZero)
        ++significantPosition;
    }
    ++i;
  }
  if (i < n && body[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < n && body[i] >= '0' && body[i] <= '9') {
      clean.push_back(body[i]);
      ++mantissaDigits;
      if (!seenNonZero) {
        if (body[i] != '0')
          seenNonZero = true;
        if (!seenNonZero)
          --significantPosition;
      }
      ++i;
    }
  }
  if (mantissaDigits == 0)
    return std::nullopt;
  int64_t exponent = 0;
  if (i < n && (body[i] == 'e' || body[i] == 'E')) {
    // Looks ahead with a separate index, and i moves on only if an exponent digit follows. For
    // "1e" it stays on the letter, so the end check below rejects the text.
    size_t j = i + 1;
    bool exponentNegative = false;
    if (j < n && (body[j] == '+' || body[j] == '-'))
      exponentNegative = body[j++] == '-';
    if (j < n && body[j] >= '0' && body[j] <= '9') {
      clean.push_back('e');
      if (exponentNegative)
        clean.push_back('-');
      while (j < n && body[j] >= '0' && body[j] <= '9') {
        clean.push_back(body[j]);
        // Stops growing once it is far outside the range of either real type, so a long exponent
        // cannot overflow. The conversion reads the full text from the copy; this number only
        // helps choose the direction.
        if (exponent < 100000)
          exponent = exponent * 10 + (body[j] - '0');
        ++j;
      }
      if (exponentNegative)
        exponent = -exponent;
      i = j;
    }
  }
  if (i != n)
    return std::nullopt;

  Real value = 0;
  std::from_chars_result result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars reports both directions with the same error and leaves the value unset. For
    // "1e400" the sum is 401, giving infinity; for "1e-400" it is -399, giving zero.
    bool overflow = significantPosition + exponent > 0;
    value = overflow ? std::numeric_limits<Real>::infinity() : Real(0);
  } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  // The copy has no sign, so it is applied here, which also turns "-0" into negative zero.
  return negative ? -value : value;
}

}  // namespace

std::string NumberText::FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view format) {
  char letter = 0;
  int precision = -1;
  // The largest 64-bit magnitude has 20 digits, so with this limit an integer is never written in
  // scientific notation.
  if (format.empty())
    return FormatGeneral(FromMagnitude(negative, magnitude), 20);
  if (!ParseStandard(format, letter, precision))
    return FormatCustom(FromMagnitude(negative, magnitude), format);
  switch (letter) {
    case 'G':
    case 'g':
      if (precision > 0)
        Unsupported(format);
      return FormatGeneral(FromMagnitude(negative, magnitude), 20);
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      // The precision counts digits and not the sign: -5 with "D3" gives "-005". Without a
      // precision it is -1 and nothing is padded.
      if (static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
      // Shifting a 64-bit value by 64 is undefined, so the full width is handled apart. The mask
      // cuts the two's complement to the type's size: -1 in 8 bits becomes 0xFF and prints as
      // "FF".
      uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
      uint64_t value = (negative ? uint64_t{0} - magnitude : magnitude) & mask;
      std::string digits;
      // Runs at least once, so that zero yields "0".
      do {
        digits.insert(digits.begin(), HexDigit(static_cast<unsigned>(value & 0xF), letter == 'X'));
        value >>= 4;
      } while (value != 0);
      if (static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return digits;
    }
    default:
      Unsupported(format);
  }
}

std::string NumberText::ToString(double value) {
  return ToString(value, {});
}

std::string NumberText::ToString(float value) {
  return ToString(value, {});
}

std::string NumberText::ToString(double value, std::string_view format) {
  return FormatReal(value, format, 15, 15);
}

std::string NumberText::ToString(float value, std::string_view format) {
  return FormatReal(value, format, 7, 7);
}

std::optional<int32_t> NumberText::TryParseInt32(std::string_view text) {
  return ParseInteger<int32_t>(text);
}

std::optional<int64_t> NumberText::TryParseInt64(std::string_view text) {
  return ParseInteger<int64_t>(text);
}

std::optional<double> NumberText::TryParseDouble(std::string_view text) {
  return ParseReal<double>(text);
}

std::optional<float> NumberText::TryParseSingle(std::string_view text) {
  return ParseReal<float>(text);
}

}  // namespace lang
