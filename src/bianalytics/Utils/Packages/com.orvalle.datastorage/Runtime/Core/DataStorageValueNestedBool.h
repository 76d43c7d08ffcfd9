// A family of stored booleans, one per sub-key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNested.h"

namespace Orvalle::DataStorage {

// Supplies the store's boolean calls to the base class, which builds the key from the template and
// decides when to read or write, a merge included.
template <class TNestedKey>
class DataStorageValueNestedBool final : public DataStorageValueNested<bool, TNestedKey> {
 public:
  using DataStorageValueNested<bool, TNestedKey>::DataStorageValueNested;

 protected:
  bool GetFromStorage(IStorage& storage, const std::string& key) override {
    // The base depends on a template parameter, so DefaultValue needs this-> to be found.
    return storage.GetBool(key, this->DefaultValue);
  }
  void SetToStorage(IStorage& storage, const std::string& key, bool value) override {
    storage.SetBool(key, value);
  }
};

}  // namespace Orvalle::DataStorage
