// Reads a JSON record stored under one key of the settings store, keeping an unreadable text aside. Internal
// to the player data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/JsonFields.h"
#include "engine/Settings.h"

class StoredRecord {
 public:
  // How a stored object with members of the wrong types reads.
  enum class Members {
    Lenient,  // the members that fit, the rest at their defaults (with a warning)
    Strict,   // unreadable, like a text that is no object
  };

  // The record stored under `key`, or empty when the key is absent or empty, or when its text is unreadable
  // (kept under the key + UnreadableText::Suffix and logged, naming `what`).
  template <class Record>
  static std::optional<Record> Load(std::string_view key, std::string_view what,
                                    Members members = Members::Lenient) {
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
    if (members == Members::Lenient) {
      engine::FromJson(*json, record);
      return record;
    }
    std::vector<std::string> mismatched;
    engine::FromJson(*json, record, mismatched);
    if (!mismatched.empty()) {
      UnreadableText::Keep(key, text, what, "members of the wrong type: " + Joined(mismatched));
      return std::nullopt;
    }
    return record;
  }

 private:
  static std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
      joined += joined.empty() ? "" : ", ";
      joined += name;
    }
    return joined;
  }
};
