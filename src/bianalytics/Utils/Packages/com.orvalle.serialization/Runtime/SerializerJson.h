// The serializer over the general JSON serializer (nlohmann's to_json and from_json of the type).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/IsOptional.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/JsonSerializerSettings.h"
#include "engine/Json.h"

namespace Orvalle::Serialization {

template <class T>
class SerializerJson : public ISerializer<T> {
 public:
  // No settings: the general serializer's defaults.
  explicit SerializerJson(std::shared_ptr<const JsonSerializerSettings> jsonSerializerSettings = nullptr)
      : _jsonSerializerSettings(std::move(jsonSerializerSettings)) {}

  std::string Serialize(const T& value) override {
    return ToJson(value).dump(_jsonSerializerSettings ? _jsonSerializerSettings->Indent : -1);
  }
  // The text null (an empty reference or optional) gives `defaultValue`; malformed text throws
  // std::invalid_argument, a value of another shape nlohmann's type error.
  T Deserialize(std::string_view value, T defaultValue) override {
    std::string error;
    std::optional<nlohmann::json> json = engine::ParseJson(value, &error);
    if (!json) {
      throw std::invalid_argument("malformed JSON text: " + error);
    }
    if (json->is_null()) {
      return defaultValue;
    }
    if constexpr (detail::IsOptional<T>::value) {
      return json->template get<typename T::value_type>();
    } else {
      return json->template get<T>();
    }
  }

 private:
  static nlohmann::json ToJson(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
      return value ? nlohmann::json(*value) : nlohmann::json();
    } else {
      return nlohmann::json(value);
    }
  }

  std::shared_ptr<const JsonSerializerSettings> _jsonSerializerSettings;
};

}  // namespace Orvalle::Serialization
