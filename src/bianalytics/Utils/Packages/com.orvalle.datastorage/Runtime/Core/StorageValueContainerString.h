// A stored text bound to one key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainer.h"

namespace Orvalle::DataStorage {

// Ties the base to the store's text entries, where a value may be absent.
class StorageValueContainerString final : public StorageValueContainer<StorageText> {
 public:
  using StorageValueContainer<StorageText>::StorageValueContainer;

 protected:
  StorageText GetFromStorage(IStorage& storage) override { return storage.GetString(Key, DefaultValue()); }
  // A merge calls this even when both texts are absent, so value can be std::nullopt.
  void SetToStorage(IStorage& storage, StorageText value) override { storage.SetString(Key, value); }
};

}  // namespace Orvalle::DataStorage
