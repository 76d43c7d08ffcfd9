// The value of one field of a document: absent, text, number, boolean, a sub-document's field map, or an
// object kept as it is (never written to a file).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Orvalle::DataStorage {

struct FieldValue;
// A document's fields by key.
using FieldMap = std::map<std::string, FieldValue>;

struct FieldValue {
  using Value =
      std::variant<std::monostate, std::string, double, bool, std::shared_ptr<const FieldMap>, std::any>;

  Value value;

  FieldValue() = default;
  FieldValue(std::string text) : value(std::move(text)) {}    // NOLINT(google-explicit-constructor)
  FieldValue(const char* text) : value(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  FieldValue(double number) : value(number) {}                // NOLINT(google-explicit-constructor)
  FieldValue(bool flag) : value(flag) {}                      // NOLINT(google-explicit-constructor)
  FieldValue(FieldMap map)                                    // NOLINT(google-explicit-constructor)
      : value(std::make_shared<const FieldMap>(std::move(map))) {}
  // An object kept as it is, typically a std::shared_ptr of a state.
  FieldValue(std::any object) : value(std::move(object)) {}  // NOLINT(google-explicit-constructor)

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value); }
  // The text, or null for a value of another kind.
  const std::string* Text() const { return std::get_if<std::string>(&value); }
  // The sub-document's map, or null for a value of another kind.
  const FieldMap* Map() const {
    const auto* map = std::get_if<std::shared_ptr<const FieldMap>>(&value);
    return map && *map ? map->get() : nullptr;
  }
  // The object when it is a T, else null.
  template <class T>
  const T* Object() const {
    const auto* object = std::get_if<std::any>(&value);
    return object ? std::any_cast<T>(object) : nullptr;
  }
  bool IsObject() const { return std::holds_alternative<std::any>(value); }

  // Sub-documents compare by content; an object equals no other value, since objects have no equality.
  friend bool operator==(const FieldValue& left, const FieldValue& right) {
    if (left.value.index() != right.value.index() || left.IsObject()) {
      return false;
    }
    if (const std::string* text = left.Text()) {
      return *text == *right.Text();
    }
    if (const auto* number = std::get_if<double>(&left.value)) {
      return *number == std::get<double>(right.value);
    }
    if (const auto* flag = std::get_if<bool>(&left.value)) {
      return *flag == std::get<bool>(right.value);
    }
    if (const auto* map = std::get_if<std::shared_ptr<const FieldMap>>(&left.value)) {
      const auto& other = std::get<std::shared_ptr<const FieldMap>>(right.value);
      return *map && other ? **map == *other : !*map && !other;
    }
    return true;
  }
};

}  // namespace Orvalle::DataStorage
