// Invariant number text: what the platform writes for numbers and what its invariant parsers accept.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lang {

class NumberText {
 public:
  // Plain decimal with a leading minus when negative.
  template <std::integral T>
  requires(!std::same_as<T, bool>) static std::string ToString(T value) {
    if constexpr (std::is_signed_v<T>)
      return FormatInteger(value < 0, Magnitude(value), sizeof(T) * 8, {});
    return FormatInteger(false, static_cast<uint64_t>(value), sizeof(T) * 8, {});
  }
  // With a numeric format: "D6" zero-padded, "X2" upper-case hexadecimal of the type's two's complement
  // ("x2" lower case), "G", or a custom pattern such as "00" or "#0.##". std::invalid_argument otherwise.
  template <std::integral T>
  requires(!std::same_as<T, bool>) static std::string ToString(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>)
      return FormatInteger(value < 0, Magnitude(value), sizeof(T) * 8, format);
    return FormatInteger(false, static_cast<uint64_t>(value), sizeof(T) * 8, format);
  }

  // The shortest text that reads back to the same value: "0.1", "1E+21", "1.5E-05", "-0", "NaN",
  // "Infinity", "-Infinity". Scientific when the integer part needs more than 15 places (7 for float) and
  // more than the value has digits, or below 0.0001.
  static std::string ToString(double value);
  static std::string ToString(float value);
  // With "G" or "R" (the shortest form) or a custom pattern ("0.00", "#"); std::invalid_argument otherwise.
  static std::string ToString(double value, std::string_view format);
  static std::string ToString(float value, std::string_view format);

  // Optional white space, an optional sign, decimal digits, optional white space; nothing else, and no
  // overflow.
  static std::optional<int32_t> TryParseInt32(std::string_view text);
  static std::optional<int64_t> TryParseInt64(std::string_view text);
  // Optional white space and sign, digits with "," group separators before an optional "." fraction, an
  // optional exponent; or NaN / Infinity in any letter case. Values too large become infinities.
  static std::optional<double> TryParseDouble(std::string_view text);
  static std::optional<float> TryParseSingle(std::string_view text);

 private:
  template <typename T>
  static uint64_t Magnitude(T value) {
    return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  }
  static std::string FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view format);
};

}  // namespace lang
