// A fan-out over a sequence of stores: writes reach every store, reads the first that has the key.
#pragma once

#include <memory>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"

namespace Orvalle::DataStorage {

// The sequence is shared and walked afresh by every operation, so a later change of it changes the
// composite. A failure of one store ends the walk: later stores are neither written nor asked.
class StorageComposite : public StorageNotifications {
 public:
  using Storages = std::vector<std::shared_ptr<IStorage>>;

  explicit StorageComposite(std::shared_ptr<const Storages> storages);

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
  std::shared_ptr<const Storages> _storages;
};

}  // namespace Orvalle::DataStorage
