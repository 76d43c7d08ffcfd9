// A family of stored reals, one per sub-key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNested.h"

namespace Orvalle::DataStorage {

// Ties the base class's key building and merging to the store's float calls, so a value is read
// and written as a float under the finished key.
template <class TNestedKey>
class DataStorageValueNestedFloat final : public DataStorageValueNested<float, TNestedKey> {
 public:
  using DataStorageValueNested<float, TNestedKey>::DataStorageValueNested;

 protected:
  // The base also calls this with a merge's source, so read from the argument, not from Storage.
  float GetFromStorage(IStorage& storage, const std::string& key) override {
    return storage.GetFloat(key, this->DefaultValue);
  }
  void SetToStorage(IStorage& storage, const std::string& key, float value) override {
    storage.SetFloat(key, value);
  }
};

}  // namespace Orvalle::DataStorage
