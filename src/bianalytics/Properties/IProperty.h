// One entry of a BI event record's part: a key and a value computed when the record is formed.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

class IProperty {
 public:
  virtual ~IProperty() = default;
  virtual void Fill(BiDictionary& state) = 0;
};

// What a property with no value raises; its container logs it and leaves the member out.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// T is a plain value, an optional (absent is null) or a BiValue (null is null).
template <class T>
class BaseProperty : public IProperty {
 public:
  virtual std::string Key() = 0;
  virtual T Value() = 0;

  // Reads the value once; adds or replaces the key's entry.
  void Fill(BiDictionary& state) override {
    T value = Value();
    if constexpr (IsOptional<T>::value) {
      if (!value) {
        throw NullReferenceError("Value is null");
      }
      state.Set(Key(), BiValue(std::move(*value)));
    } else if constexpr (std::is_same_v<T, BiValue>) {
      if (std::holds_alternative<std::monostate>(value.value)) {
        throw NullReferenceError("Value is null");
      }
      state.Set(Key(), std::move(value));
    } else {
      state.Set(Key(), BiValue(std::move(value)));
    }
  }

 private:
  template <class U>
  struct IsOptional : std::false_type {};
  template <class U>
  struct IsOptional<std::optional<U>> : std::true_type {};
};

}  // namespace Orvalle::BiAnalytics
