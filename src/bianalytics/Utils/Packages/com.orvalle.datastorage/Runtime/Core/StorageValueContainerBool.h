// A stored boolean bound to one key.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainer.h"

namespace Orvalle::DataStorage {

// Gives the base its typed access to a boolean entry; the base decides when to read, write, merge
// and notify.
class StorageValueContainerBool final : public StorageValueContainer<bool> {
 public:
  using StorageValueContainer<bool>::StorageValueContainer;

 protected:
  // DefaultValue() runs before the lookup, even when the key exists.
  bool GetFromStorage(IStorage& storage) override { return storage.GetBool(Key, DefaultValue()); }
  void SetToStorage(IStorage& storage, bool value) override { storage.SetBool(Key, value); }
};

}  // namespace Orvalle::DataStorage
