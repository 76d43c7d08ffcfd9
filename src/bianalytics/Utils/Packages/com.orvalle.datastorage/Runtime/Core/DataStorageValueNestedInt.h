// A family of stored int32_t:Int:integers, one per sub-key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNested.h"

namespace Orvalle::DataStorage {

// Reads and writes 32-bit integers for the base class, which hands over a key already formatted
// from the template and the store to use.
template <class TNestedKey>
class DataStorageValueNestedInt final : public DataStorageValueNested<std::int32_t, TNestedKey> {
 public:
  using DataStorageValueNested<std::int32_t, TNestedKey>::DataStorageValueNested;

 protected:
  std::int32_t GetFromStorage(IStorage& storage, const std::string& key) override {
    return storage.GetInt(key, this->DefaultValue);
  }
  // On a merge the store passed in is the target, which need not be the Storage member, so write
  // only to the argument.
  void SetToStorage(IStorage& storage, const std::string& key, std::int32_t value) override {
    storage.SetInt(key, value);
  }
};

}  // namespace Orvalle::DataStorage
