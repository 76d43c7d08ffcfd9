// The two handler lists every store keeps of its own; no store relays those of the stores it wraps.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"

namespace Orvalle::DataStorage {

class StorageNotifications : public IStorage {
 public:
  engine::Subscription SubscribeStorageMerged(StorageMergedHandler handler) final {
    return _storageMerged.Subscribe(std::move(handler));
  }
  void UnsubscribeStorageMerged(engine::Subscription& subscription) final { subscription.Unsubscribe(); }
  engine::Subscription SubscribeStorageChangedExternally(StorageChangedExternallyHandler handler) final {
    return _storageChangedExternally.Subscribe(std::move(handler));
  }
  void UnsubscribeStorageChangedExternally(engine::Subscription& subscription) final {
    subscription.Unsubscribe();
  }
  // Synchronously, in subscription order.
  void CallStorageMerged(IStorage& containerFrom, IStorage& containerTo) final {
    _storageMerged.Invoke(containerFrom, containerTo);
  }
  void CallStorageChangedExternally() final { _storageChangedExternally.Invoke(); }

 private:
  HandlerList<IStorage&, IStorage&> _storageMerged;
  HandlerList<> _storageChangedExternally;
};

}  // namespace Orvalle::DataStorage
