// The framework's typed key-value store: six value types under text keys, a presence test per type, and
// the two notifications that tell bound values of a merge or of a change behind their back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Subscription.h"
#include "lang/DateTime.h"

namespace Orvalle::DataStorage {

// A text that may be absent.
using StorageText = std::optional<std::string>;

class IStorage {
 public:
  using StorageMergedHandler = std::function<void(IStorage& containerFrom, IStorage& containerTo)>;
  using StorageChangedExternallyHandler = std::function<void()>;

  virtual ~IStorage() = default;

  // A handler stays subscribed while its token lives; unsubscribing ends the token.
  [[nodiscard]] virtual engine::Subscription SubscribeStorageMerged(StorageMergedHandler handler) = 0;
  virtual void UnsubscribeStorageMerged(engine::Subscription& subscription) = 0;
  [[nodiscard]] virtual engine::Subscription SubscribeStorageChangedExternally(
      StorageChangedExternallyHandler handler) = 0;
  virtual void UnsubscribeStorageChangedExternally(engine::Subscription& subscription) = 0;

  // Each Get answers the caller's default when the store holds no value of the key.
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual void SetString(const std::string& key, const StorageText& value) = 0;
  virtual StorageText GetString(const std::string& key, const StorageText& defaultValue) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual void SetDateTime(const std::string& key, lang::DateTime value) = 0;
  virtual lang::DateTime GetDateTime(const std::string& key, lang::DateTime defaultValue) = 0;
  virtual void SetLong(const std::string& key, std::int64_t value) = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
  virtual bool Has(const std::string& key) = 0;
  virtual bool HasInt(const std::string& key) = 0;
  virtual bool HasFloat(const std::string& key) = 0;
  virtual bool HasString(const std::string& key) = 0;
  virtual bool HasBool(const std::string& key) = 0;
  virtual bool HasDateTime(const std::string& key) = 0;
  virtual bool HasLong(const std::string& key) = 0;

  // The content of `containerFrom` is being merged into `containerTo`: each bound value copies its keys.
  virtual void CallStorageMerged(IStorage& containerFrom, IStorage& containerTo) = 0;
  // The stored data changed without the bound values: each re-reads and tells its listeners.
  virtual void CallStorageChangedExternally() = 0;
};

}  // namespace Orvalle::DataStorage
