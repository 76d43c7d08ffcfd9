// A store that maps every key through a key mapper before it reaches the store it wraps.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/IKeysCache.h"

namespace Orvalle::DataStorage {

// Typed reads, writes and presence tests take the caller's own key, and Map gives the key under
// which the wrapped store knows the entry. The handler lists are inherited and their methods are
// final, so a handler subscribed here is raised by a call on this object, not by one on the
// wrapped store. Both collaborators are shared with whoever else holds them.
class StorageKeysCache final : public StorageNotifications {
 public:
  StorageKeysCache(std::shared_ptr<IStorage> storage, std::shared_ptr<KeysCache::IKeysCache> keysCache);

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
  bool Has(const std::string& key) override;
  bool HasInt(const std::string& key) override;
  bool HasFloat(const std::string& key) override;
  bool HasString(const std::string& key) override;
  bool HasBool(const std::string& key) override;
  bool HasDateTime(const std::string& key) override;
  bool HasLong(const std::string& key) override;

 private:
  // Asks the mapper anew each time and remembers nothing here. The mapper has to answer the same
  // for equal keys, or entries written under an earlier answer are no longer found.
  std::string Map(const std::string& key) { return _keysCache->GetKey(key); }

  std::shared_ptr<IStorage> _storage;
  std::shared_ptr<KeysCache::IKeysCache> _keysCache;
};

}  // namespace Orvalle::DataStorage
