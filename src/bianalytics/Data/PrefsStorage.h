// The BI client's way to the engine's settings store: every value as an invariant text entry.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Console.h"
#include "engine/Settings.h"
#include "lang/DateTime.h"

namespace Orvalle::BiAnalytics {

// An enumeration stored by the names of its members: `EnumName(value)` and `EnumFromName(name, value)`,
// found beside the type, give them.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value, std::string_view name) {
  { EnumName(value) } -> std::convertible_to<std::string>;
  { EnumFromName(name, value) } -> std::same_as<bool>;
};

// No state: each call reads or writes the current settings store.
class PrefsStorage {
 public:
  static constexpr const char* kSuffixUnreadable = "_unreadable";

  std::string GetString(const std::string& key) { return GetString(key, ""); }
  std::string GetString(const std::string& key, const std::string& defaultValue);
  void SetString(const std::string& key, const std::string& value);
  bool Has(const std::string& key);
  void Delete(const std::string& key);
  // Absent or not a decimal integer: the default.
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  void SetInt(const std::string& key, std::int32_t value);
  // Stored as the integer 1 or 0.
  bool GetBool(const std::string& key, bool defaultValue = false);
  void SetBool(const std::string& key, bool value);
  float GetFloat(const std::string& key, float defaultValue = 0);
  void SetFloat(const std::string& key, float value);
  // A sign, a decimal point and ',' group separators are allowed; a long must be whole.
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  void SetLong(const std::string& key, std::int64_t value);
  double GetDouble(const std::string& key, double defaultValue = 0);
  void SetDouble(const std::string& key, double value);
  // The UTC file time; the smallest date is stored as -1.
  lang::DateTime GetDateTime(const std::string& key,
                             lang::DateTime defaultValue = lang::DateTime::MinValue());
  void SetDateTime(const std::string& key, lang::DateTime value);

  // An unknown name is std::invalid_argument for the caller.
  template <NamedEnum T>
  T GetEnum(const std::string& key, T defaultValue) {
    if (!Has(key)) {
      return defaultValue;
    }
    const std::string name = GetString(key);
    T value = defaultValue;
    if (!EnumFromName(name, value)) {
      throw std::invalid_argument("\"" + name + "\" names no member of the enumeration");
    }
    return value;
  }
  // Saves the store at once.
  template <NamedEnum T>
  void SetEnum(const std::string& key, T value) {
    SetString(key, EnumName(value));
    Save();
  }

  // Absent key, empty text or JSON null: the default. A text that does not parse is logged as an error and
  // kept under the key + "_unreadable" before the default is answered, so the next write does not destroy it.
  template <class T>
  T GetObject(const std::string& key, T defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) {
      return defaultValue;
    }
    try {
      const nlohmann::json json = nlohmann::json::parse(text);
      return json.is_null() ? defaultValue : json.get<T>();
    } catch (const std::exception& e) {
      Debugging::Console::LogError("The stored entry " + key + " does not read: " + e.what() + "; kept as " +
                                   key + kSuffixUnreadable);
      SetString(key + kSuffixUnreadable, text);
    }
    return defaultValue;
  }
  template <class T>
  void SetObject(const std::string& key, const T& value) {
    SetString(key, nlohmann::json(value).dump());
  }

  void Save();
  void Load() {}
  // Deletes every key of the settings store.
  void Clear();
};

}  // namespace Orvalle::BiAnalytics
