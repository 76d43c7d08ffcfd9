// The key-value store over the engine's settings store, which keeps integer, real and text entries.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"

namespace Orvalle::DataStorage {

// Booleans are integer entries 1 and 0; date-times (their ticks, without the kind) and longs are decimal
// text entries. Every typed presence test is Has: true for an entry of any type. Never asks the settings
// store to save.
class StoragePrefs : public StorageNotifications {
 public:
  void SetInt(const std::string& key, std::int32_t value) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  // An absent text is stored as the empty one.
  void SetString(const std::string& key, const StorageText& value) override;
  StorageText GetString(const std::string& key, const StorageText& defaultValue) override;
  void SetBool(const std::string& key, bool value) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  void SetDateTime(const std::string& key, lang::DateTime value) final;
  // std::invalid_argument for an entry that is no decimal integer text, std::out_of_range for ticks outside
  // the calendar.
  lang::DateTime GetDateTime(const std::string& key, lang::DateTime defaultValue) final;
  void SetLong(const std::string& key, std::int64_t value) final;
  // std::invalid_argument for an entry that is no decimal integer text.
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) final;
  bool Has(const std::string& key) override;
  bool HasInt(const std::string& key) final { return Has(key); }
  bool HasFloat(const std::string& key) final { return Has(key); }
  bool HasString(const std::string& key) final { return Has(key); }
  bool HasBool(const std::string& key) final { return Has(key); }
  bool HasDateTime(const std::string& key) final { return Has(key); }
  bool HasLong(const std::string& key) final { return Has(key); }
};

}  // namespace Orvalle::DataStorage
