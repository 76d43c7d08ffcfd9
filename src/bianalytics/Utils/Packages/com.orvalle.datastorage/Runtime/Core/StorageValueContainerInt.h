// A stored integer bound to one key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainer.h"

namespace Orvalle::DataStorage {

// Ties the base to the store's integer entries.
class StorageValueContainerInt final : public StorageValueContainer<std::int32_t> {
 public:
  using StorageValueContainer<std::int32_t>::StorageValueContainer;

 protected:
  // In a merge, a source without the key reads as the default: default 0 against a target's 5
  // writes 0.
  std::int32_t GetFromStorage(IStorage& storage) override { return storage.GetInt(Key, DefaultValue()); }
  void SetToStorage(IStorage& storage, std::int32_t value) override { storage.SetInt(Key, value); }
};

}  // namespace Orvalle::DataStorage
