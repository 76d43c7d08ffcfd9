// The value of one field of a document: absent, text, number, boolean, a sub-document's field map, or an
// object kept as it is (never written to a file).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Orvalle::DataStorage {

struct FieldValue;
// A document's fields by key.
using FieldMap = std::map<std::string, FieldValue>;

struct FieldValue {
  using Value = std::variant<std::monostate, std::string, double, bool, std::shared_ptr<const FieldMap>,
                             std::shared_ptr<void>>;

  Value value;

  FieldValue() = default;
  FieldValue(std::string text) : value(std::move(text)) {}    // NOLINT(google-explicit-constructor)
  FieldValue(const char* text) : value(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  FieldValue(double number) : value(number) {}                // NOLINT(google-explicit-constructor)
  FieldValue(bool flag) : value(flag) {}                      // NOLINT(google-explicit-constructor)
  FieldValue(FieldMap map)                                    // NOLINT(google-explicit-constructor)
      : value(std::make_shared<const FieldMap>(std::move(map))) {}
  FieldValue(std::shared_ptr<void> object)
      : value(std::move(object)) {}  // NOLINT(google-explicit-constructor)

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value); }
  // The text, or null for a value of another kind.
  const std::string* Text() const { return std::get_if<std::string>(&value); }
  // The sub-document's map, or null for a value of another kind.
  const FieldMap* Map() const {
    const auto* map = std::get_if<std::shared_ptr<const FieldMap>>(&value);
    return map && *map ? map->get() : nullptr;
  }
};

}  // namespace Orvalle::DataStorage
