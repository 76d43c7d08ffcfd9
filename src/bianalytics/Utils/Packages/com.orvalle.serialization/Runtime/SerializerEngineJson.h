// The serializer over the engine's plain field serializer (records that list their Fields()).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/IsOptional.h"
#include "engine/Json.h"
#include "engine/JsonFields.h"

namespace Orvalle::Serialization {

template <class T>
class SerializerEngineJson : public ISerializer<T> {
 public:
  // An empty optional is the text null.
  std::string Serialize(const T& value) override {
    if constexpr (detail::IsOptional<T>::value) {
      return value ? engine::ToJsonText(*value) : std::string("null");
    } else {
      return engine::ToJsonText(value);
    }
  }
  // Empty text and null give `defaultValue`; otherwise a new record with the members the text holds.
  // Malformed text or a value that is no object throws std::invalid_argument.
  T Deserialize(std::string_view value, T defaultValue) override {
    if (value.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      return defaultValue;
    }
    std::string error;
    std::optional<nlohmann::json> json = engine::ParseJson(value, &error);
    if (!json) {
      throw std::invalid_argument("malformed JSON text: " + error);
    }
    if (json->is_null()) {
      return defaultValue;
    }
    if (!json->is_object()) {
      throw std::invalid_argument(std::string("a JSON record must be an object, not ") + json->type_name());
    }
    if constexpr (detail::IsOptional<T>::value) {
      typename T::value_type record{};
      engine::FromJson(*json, record);
      return record;
    } else {
      T record{};
      engine::FromJson(*json, record);
      return record;
    }
  }
};

}  // namespace Orvalle::Serialization
