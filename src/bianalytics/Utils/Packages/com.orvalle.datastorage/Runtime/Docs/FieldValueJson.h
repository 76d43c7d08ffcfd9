// Field maps as JSON objects, for the text of a file document: absent values as null, sub-documents as
// objects, numbers as JSON numbers.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"

namespace Orvalle::DataStorage {

// An object value has no text form: it is written as null, so callers drop such fields first.
inline void to_json(nlohmann::json& json, const FieldValue& field) {
  if (const std::string* text = field.Text()) {
    json = *text;
  } else if (const auto* number = std::get_if<double>(&field.value)) {
    json = *number;
  } else if (const auto* flag = std::get_if<bool>(&field.value)) {
    json = *flag;
  } else if (const FieldMap* map = field.Map()) {
    json = *map;
  } else {
    json = nullptr;
  }
}

// std::invalid_argument for an array, which no field holds.
inline void from_json(const nlohmann::json& json, FieldValue& field) {
  if (json.is_string()) {
    field = FieldValue(json.get<std::string>());
  } else if (json.is_boolean()) {
    field = FieldValue(json.get<bool>());
  } else if (json.is_number()) {
    field = FieldValue(json.get<double>());
  } else if (json.is_object()) {
    field = FieldValue(json.get<FieldMap>());
  } else if (json.is_null()) {
    field = FieldValue();
  } else {
    throw std::invalid_argument("a document field holds a JSON array");
  }
}

}  // namespace Orvalle::DataStorage
