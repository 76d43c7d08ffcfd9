// Reads a JSON record stored under one key of the settings store, keeping an unreadable text aside. Internal
// to the player data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/JsonFields.h"
#include "engine/Settings.h"
#include "core/UnreadableText.h"

class StoredRecord {
 public:
  // The record stored under `key`, or empty when the key is absent or empty, or when its text is no JSON
  // object (kept under the key + UnreadableText::Suffix and logged, naming `what`).
  template <class Record>
  static std::optional<Record> Load(std::string_view key, std::string_view what) {
    const std::string text = engine::Settings::Current().GetString(key);
    if (text.empty()) {
      return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::json> json = engine::ParseJson(text, &error);
    if (!json || !json->is_object()) {
      UnreadableText::Keep(key, text, what, json ? "it is no JSON object" : error);
      return std::nullopt;
    }
    Record record;
    engine::FromJson(*json, record);
    return record;
  }
};
