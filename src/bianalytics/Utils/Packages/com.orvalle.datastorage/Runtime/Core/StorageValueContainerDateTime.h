// A stored date-time value bound to one key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainer.h"

namespace Orvalle::DataStorage {

// Ties the base's reads, writes and merges to the store's date-time entries.
class StorageValueContainerDateTime final : public StorageValueContainer<lang::DateTime> {
 public:
  using StorageValueContainer<lang::DateTime>::StorageValueContainer;

 protected:
  // The store is a parameter because a merge reads the source and the target through this same
  // method.
  lang::DateTime GetFromStorage(IStorage& storage) override {
    return storage.GetDateTime(Key, DefaultValue());
  }
  void SetToStorage(IStorage& storage, lang::DateTime value) override { storage.SetDateTime(Key, value); }
};

}  // namespace Orvalle::DataStorage
