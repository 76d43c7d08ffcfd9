// A write-through cache in front of another store, one cache per value type.
#pragma once

#include <memory>
#include <unordered_map>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IHandlerClearDataCacheRemote.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"

namespace Orvalle::DataStorage {

// A set equal to the cached value does not reach the inner store (reals equal when numerically equal or
// both not-a-number, date-times by ticks). A read that the inner store answers with a stored value is
// cached; one it answers with the default leaves no entry. For one thread at a time.
class StorageCached final : public StorageNotifications, public IHandlerClearDataCacheRemote {
 public:
  explicit StorageCached(std::shared_ptr<IStorage> storage);

  void SetInt(const std::string& key, std::int32_t value) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  void SetString(const std::string& key, const StorageText& value) override;
  StorageText GetString(const std::string& key, const StorageText& defaultValue) override;
  void SetBool(const std::string& key, bool value) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  void SetDateTime(const std::string& key, lang::DateTime value) override;
  lang::DateTime GetDateTime(const std::string& key, lang::DateTime defaultValue) override;
  void SetLong(const std::string& key, std::int64_t value) override;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
  // True when any cache holds the key, else the inner store's answer.
  bool Has(const std::string& key) override;
  // True when that type's cache holds the key, else the inner store's answer.
  bool HasInt(const std::string& key) override;
  bool HasFloat(const std::string& key) override;
  bool HasString(const std::string& key) override;
  bool HasBool(const std::string& key) override;
  bool HasDateTime(const std::string& key) override;
  bool HasLong(const std::string& key) override;

  void ClearCacheOfData() override;

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, T>;

  std::shared_ptr<IStorage> _storage;
  Cache<std::int32_t> _ints;
  Cache<bool> _bools;
  Cache<float> _floats;
  Cache<StorageText> _strings;
  Cache<lang::DateTime> _dateTimes;
  Cache<std::int64_t> _longs;
};

}  // namespace Orvalle::DataStorage
