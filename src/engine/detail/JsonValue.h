// Internal: reading and writing one value of the plain field serializer; game code includes Json.h or
// JsonFields.h.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/FloatText.h"

namespace engine {

// How an empty std::optional member of a record is written (engine::Field's third argument).
enum class FieldAbsent { AsNull, AsEmpty };

}  // namespace engine

namespace engine::detail {

// A type whose static Fields() lists its members as engine::Field entries.
template <class T>
concept JsonRecord = requires {
  T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

// Paths ("Items[2].Type") of members that were present with an unfitting type and so kept their defaults.
using JsonMismatches = std::vector<std::string>;

template <class Json, class T>
Json WriteJsonValue(const T& value);

// One member of a record; an empty optional declared to be written as empty gives its type's empty value.
template <class Json, class T, class F>
Json WriteJsonField(const T& record, const F& field) {
  using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
  const Member& value = record.*(field.member);
  if constexpr (IsOptional<Member>::value) {
    if (!value && field.absent == FieldAbsent::AsEmpty) {
      return WriteJsonValue<Json, typename Member::value_type>(typename Member::value_type{});
    }
  }
  return WriteJsonValue<Json, Member>(value);
}

template <class Json, class T>
Json WriteJsonValue(const T& value) {
  if constexpr (JsonRecord<T>) {
    Json out = Json::object();
    std::apply(
        [&](const auto&... field) {
          ((out[std::string(field.name)] = WriteJsonField<Json>(value, field)), ...);
        },
        T::Fields());
    return out;
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& item : value) {
      out.push_back(WriteJsonValue<Json, typename T::value_type>(item));
    }
    return out;
  } else if constexpr (IsOptional<T>::value) {
    // An absent value is null, so that it reads back as absent rather than as an empty value.
    if (!value) {
      return Json(nullptr);
    }
    return WriteJsonValue<Json, typename T::value_type>(*value);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    // The code unit as a number: lossless even for half of a surrogate pair, which UTF-8 text is not.
    return Json(static_cast<std::uint16_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatAsShortestDouble(value));
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else {
    static_assert(kUnsupported<T>,
                  "the plain field serializer takes bool, numbers, char16_t, enums, std::string, "
                  "records with Fields(), std::optional and std::vector of those");
  }
}

inline std::string JoinJsonPath(std::string_view parent, std::string_view child) {
  if (parent.empty()) {
    return std::string(child);
  }
  std::string path(parent);
  if (!child.starts_with('[')) {
    path += '.';
  }
  path += child;
  return path;
}

template <class Json, class T>
bool ReadJsonValue(const Json& in, T& out, JsonMismatches* mismatches, std::string_view path);

template <class Json, class T>
void ReadJsonMember(const Json& object, std::string_view name, T& out, JsonMismatches* mismatches,
                    std::string_view parent) {
  auto it = object.find(name);
  if (it == object.end()) {
    return;
  }
  std::string path = mismatches != nullptr ? JoinJsonPath(parent, name) : std::string();
  if (!ReadJsonValue(*it, out, mismatches, path) && mismatches != nullptr) {
    mismatches->push_back(std::move(path));
  }
}

template <class T, class Json>
bool ReadJsonInteger(const Json& in, T& out) {
  if (in.is_number_unsigned()) {
    auto value = in.template get<std::uint64_t>();
    if (!std::in_range<T>(value)) {
      return false;
    }
    out = static_cast<T>(value);
    return true;
  }
  if (in.is_number_integer()) {
    auto value = in.template get<std::int64_t>();
    if (!std::in_range<T>(value)) {
      return false;
    }
    out = static_cast<T>(value);
    return true;
  }
  return false;
}

// Reads `in` into `out`; false, leaving `out` untouched, when the JSON type does not fit. Records and lists
// read what fits and note the rest in `mismatches` (when given); a list drops its unfitting items.
template <class Json, class T>
bool ReadJsonValue(const Json& in, T& out, JsonMismatches* mismatches, std::string_view path) {
  if constexpr (JsonRecord<T>) {
    if (!in.is_object()) {
      return false;
    }
    std::apply(
        [&](const auto&... field) {
          (ReadJsonMember(in, field.name, out.*(field.member), mismatches, path), ...);
        },
        T::Fields());
    if constexpr (requires { out.OnAfterDeserialize(); }) {
      out.OnAfterDeserialize();
    }
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) {
      return false;
    }
    T items;
    for (std::size_t i = 0; i < in.size(); ++i) {
      typename T::value_type item{};
      std::string itemPath =
          mismatches != nullptr ? JoinJsonPath(path, "[" + std::to_string(i) + "]") : std::string();
      if (ReadJsonValue(in[i], item, mismatches, itemPath)) {
        items.push_back(std::move(item));
      } else if (mismatches != nullptr) {
        mismatches->push_back(std::move(itemPath));
      }
    }
    out = std::move(items);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!ReadJsonValue(in, value, mismatches, path)) {
      return false;
    }
    out = std::move(value);
    return true;
  } else if constexpr (std::is_same_v<T, char16_t>) {
    std::uint16_t unit = 0;
    if (!ReadJsonInteger(in, unit)) {
      return false;
    }
    out = static_cast<char16_t>(unit);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) {
      return false;
    }
    out = in.template get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadJsonInteger(in, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) {
      return false;
    }
    double value = in.template get<double>();
    // Beyond this a double no longer rounds to the largest float.
    const double floatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::is_same_v<T, float> && std::abs(value) >= floatLimit) {
      return false;
    }
    out = static_cast<T>(value);
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> value{};
    if (!ReadJsonInteger(in, value)) {
      return false;
    }
    out = static_cast<T>(value);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) {
      return false;
    }
    out = in.template get<std::string>();
    return true;
  } else {
    static_assert(kUnsupported<T>,
                  "the plain field serializer takes bool, numbers, char16_t, enums, std::string, "
                  "records with Fields(), std::optional and std::vector of those");
  }
}

}  // namespace engine::detail
