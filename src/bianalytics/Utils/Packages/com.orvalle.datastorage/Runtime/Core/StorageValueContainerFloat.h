// A stored real bound to one key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainer.h"

namespace Orvalle::DataStorage {

// Ties the base to the store's real entries; a merge between two not-a-number values writes
// nothing, since they count as the same.
class StorageValueContainerFloat final : public StorageValueContainer<float> {
 public:
  using StorageValueContainer<float>::StorageValueContainer;

 protected:
  float GetFromStorage(IStorage& storage) override { return storage.GetFloat(Key, DefaultValue()); }
  void SetToStorage(IStorage& storage, float value) override { storage.SetFloat(Key, value); }
};

}  // namespace Orvalle::DataStorage
