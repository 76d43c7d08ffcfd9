// How a state of a collection or document state store sits in a field: a text state as a text field, any
// other state as an object field, the empty state as no field.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"

namespace Orvalle::DataStorage {

template <class TState>
struct FieldState;

template <>
struct FieldState<std::optional<std::string>> {
  static FieldValue ToField(const std::optional<std::string>& state) {
    return state ? FieldValue(*state) : FieldValue();
  }
  // The empty state for a field of another kind.
  static std::optional<std::string> FromField(const FieldValue& field) {
    const std::string* text = field.Text();
    return text ? std::optional<std::string>(*text) : std::nullopt;
  }
};

template <class T>
struct FieldState<std::shared_ptr<T>> {
  static FieldValue ToField(const std::shared_ptr<T>& state) {
    return state ? FieldValue(std::any(state)) : FieldValue();
  }
  static std::shared_ptr<T> FromField(const FieldValue& field) {
    const auto* object = field.Object<std::shared_ptr<T>>();
    return object ? *object : nullptr;
  }
};

}  // namespace Orvalle::DataStorage
