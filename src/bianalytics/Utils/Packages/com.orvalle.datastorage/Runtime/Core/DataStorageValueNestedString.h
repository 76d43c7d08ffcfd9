// A family of stored texts, one per sub-key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNested.h"

namespace Orvalle::DataStorage {

// Plugs the store's string calls into the base class, with StorageText as the value type for the
// default, the reads and the writes alike.
template <class TNestedKey>
class DataStorageValueNestedString final : public DataStorageValueNested<StorageText, TNestedKey> {
 public:
  using DataStorageValueNested<StorageText, TNestedKey>::DataStorageValueNested;

 protected:
  StorageText GetFromStorage(IStorage& storage, const std::string& key) override {
    // The default travels with the read, so the store settles a lacking key without a separate Has
    // call.
    return storage.GetString(key, this->DefaultValue);
  }
  void SetToStorage(IStorage& storage, const std::string& key, StorageText value) override {
    storage.SetString(key, value);
  }
};

}  // namespace Orvalle::DataStorage
