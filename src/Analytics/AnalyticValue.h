// One parameter value of an analytics event. Integers, reals, texts, booleans, enumeration values and lists
// and maps stay apart, because Firebase and AppMetrica each convert them their own way.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class AnalyticValue {
 public:
  // An enumeration value: its member name (what Firebase receives) and its number (what JSON receives).
  struct Enum {
    std::string name;
    int64_t number = 0;
    bool operator==(const Enum&) const = default;
  };
  using List = std::vector<AnalyticValue>;
  // Named values in their order, sent as lists are: a nested JSON object, or its compact text.
  using Map = std::vector<std::pair<std::string, AnalyticValue>>;

  // The absent value ("null").
  AnalyticValue() = default;
  AnalyticValue(std::nullptr_t) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) AnalyticValue(T value) {
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else {
      value_ = static_cast<uint64_t>(value);
    }
  }
  AnalyticValue(float value) : value_(value) {}
  AnalyticValue(double value) : value_(value) {}
  // A template so that no pointer converts to a boolean silently.
  template <std::same_as<bool> B>
  AnalyticValue(B value) : value_(static_cast<bool>(value)) {}
  AnalyticValue(std::string value) : value_(std::move(value)) {}
  AnalyticValue(std::string_view value) : value_(std::string(value)) {}
  AnalyticValue(const char* value) : value_(std::string(value)) {}
  AnalyticValue(Enum value) : value_(std::move(value)) {}
  // Any enumeration whose type offers EnumName(value) (found by argument-dependent lookup).
  template <class E>
  requires std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
  }
  AnalyticValue(E value) : value_(Enum{std::string(EnumName(value)), static_cast<int64_t>(value)}) {}
  AnalyticValue(List value) : value_(std::move(value)) {}
  AnalyticValue(Map value) : value_(std::move(value)) {}

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }

  // The kept value; std::get on it throws std::bad_variant_access for another kind.
  using Storage =
      std::variant<std::monostate, int64_t, uint64_t, float, double, std::string, bool, Enum, List, Map>;
  const Storage& Value() const { return value_; }

  bool operator==(const AnalyticValue&) const = default;

 private:
  Storage value_;
};
