// A store that asks a guard before each read or write of the store it wraps.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IGuardOperateData.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"

namespace Orvalle::DataStorage {

// A refused write is dropped silently, a refused read answers the caller's default and a refused presence
// test false; nothing is queued for later.
class StorageGuarded : public StorageNotifications {
 public:
  StorageGuarded(std::shared_ptr<IStorage> storage, std::shared_ptr<IGuardOperateData> guard);

  void SetInt(const std::string& key, std::int32_t value) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  void SetString(const std::string& key, const StorageText& value) override;
  StorageText GetString(const std::string& key, const StorageText& defaultValue) override;
  void SetBool(const std::string& key, bool value) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  void SetDateTime(const std::string& key, lang::DateTime value) final;
  lang::DateTime GetDateTime(const std::string& key, lang::DateTime defaultValue) final;
  void SetLong(const std::string& key, std::int64_t value) final;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) final;
  bool Has(const std::string& key) override;
  bool HasInt(const std::string& key) final;
  bool HasFloat(const std::string& key) final;
  bool HasString(const std::string& key) final;
  bool HasBool(const std::string& key) final;
  bool HasDateTime(const std::string& key) final;
  bool HasLong(const std::string& key) final;

 private:
  bool CanRead() { return _guard->CanOperateRead(); }
  bool CanWrite() { return _guard->CanOperateWrite(); }

  std::shared_ptr<IStorage> _storage;
  std::shared_ptr<IGuardOperateData> _guard;
};

}  // namespace Orvalle::DataStorage
