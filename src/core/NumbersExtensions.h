// Number tests of boxed values and a writer of numbers in a positional system with any digit table.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class NumbersExtensions {
 public:
  // The value holds one of the integer types; false for nothing, a boolean, a character or an enumeration.
  template <class... Ts>
  static bool IsIntegerNumber(const std::variant<Ts...>& value) {
    return std::visit(
        [](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          return std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, char16_t>;
        },
        value);
  }
  // The value holds a single or double real; false for nothing.
  template <class... Ts>
  static bool IsDecimalNumber(const std::variant<Ts...>& value) {
    return std::visit([](const auto& v) { return std::is_floating_point_v<std::decay_t<decltype(v)>>; },
                      value);
  }

  // `value` with the characters of `baseChars` as digits (the base is their count), most significant first,
  // without leading fill; 0 is the first character alone. A negative value or an empty table is refused with
  // std::out_of_range.
  static std::string ToNumberSystemString(std::int64_t value, std::string_view baseChars);
};
