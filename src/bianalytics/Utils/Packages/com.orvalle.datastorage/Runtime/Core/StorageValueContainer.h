// A typed value bound to one key of a store, with a default and change notifications.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ContainerDefaultValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageValueContainer.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueEquality.h"

namespace Orvalle::DataStorage {

// Keeps no value of its own: every read goes to the store. Its subscriptions to the store end with it.
template <class T>
class StorageValueContainer : public IStorageValueContainer<T> {
 public:
  using Handler = typename IStorageValueContainer<T>::Handler;
  using Builder = typename ContainerDefaultValue<T>::Builder;

  // Follows the store's external changes, and its merges when `isMerged`.
  StorageValueContainer(std::shared_ptr<IStorage> storage, bool isMerged, std::string key, T defaultValue)
      : Key(std::move(key)),
        Storage(Required(std::move(storage), "storage")),
        _default(std::move(defaultValue)) {
    _changedExternally = Storage->SubscribeStorageChangedExternally(
        [this] { StorageValueContainer::NotifyChangedExternally(); });
    SubscribeMerges(isMerged);
  }
  // Follows only the store's merges, when `isMerged`: OnChangedExternally fires after a merge or an explicit
  // NotifyChangedExternally.
  StorageValueContainer(std::shared_ptr<IStorage> storage, bool isMerged, std::string key,
                        Builder buildDefaultValue)
      : Key(std::move(key)),
        Storage(Required(std::move(storage), "storage")),
        _default(std::move(buildDefaultValue)) {
    SubscribeMerges(isMerged);
  }
  StorageValueContainer(const StorageValueContainer&) = delete;
  StorageValueContainer& operator=(const StorageValueContainer&) = delete;

  const std::string Key;
  const std::shared_ptr<IStorage> Storage;
  // The default holder's value, built anew by a builder on every call.
  T DefaultValue() const { return _default.Get(); }

  engine::Subscription SubscribeOnChanged(Handler handler) final {
    return _onChanged.Subscribe(std::move(handler));
  }
  void UnsubscribeOnChanged(engine::Subscription& subscription) final { subscription.Unsubscribe(); }
  engine::Subscription SubscribeOnChangedExternally(Handler handler) override {
    return _onChangedExternally.Subscribe(std::move(handler));
  }
  void UnsubscribeOnChangedExternally(engine::Subscription& subscription) override {
    subscription.Unsubscribe();
  }

  T GetValue() final { return GetFromStorage(*Storage); }
  // Writes and notifies every time, also for the value already stored.
  void SetValue(T state) final {
    SetToStorage(*Storage, state);
    NotifyChanged();
  }
  // The value read back from the store, and only when someone listens.
  void NotifyChanged() final { Notify(_onChanged); }
  void NotifyChangedExternally() final { Notify(_onChangedExternally); }
  bool HasValue() { return Storage->Has(Key); }

 protected:
  virtual T GetFromStorage(IStorage& storage) = 0;
  virtual void SetToStorage(IStorage& storage, T value) = 0;
  // Copies the value across unless the target already holds it, then tells both kinds of listener.
  virtual void OnMergeStorage(IStorage& storageFrom, IStorage& storageTo) {
    T from = GetFromStorage(storageFrom);
    T to = GetFromStorage(storageTo);
    if (IsPresent(from) && SameStoredValue(from, to)) {
      return;
    }
    SetToStorage(storageTo, std::move(from));
    NotifyChanged();
    NotifyChangedExternally();
  }

 private:
  static bool IsPresent(const T& value) {
    if constexpr (std::is_same_v<T, StorageText>) {
      return value.has_value();
    } else {
      return true;
    }
  }
  void SubscribeMerges(bool isMerged) {
    if (isMerged) {
      _merged =
          Storage->SubscribeStorageMerged([this](IStorage& from, IStorage& to) { OnMergeStorage(from, to); });
    }
  }
  void Notify(const HandlerList<T>& handlers) {
    if (!handlers.Empty()) {
      handlers.Invoke(GetValue());
    }
  }

  ContainerDefaultValue<T> _default;
  HandlerList<T> _onChanged;
  HandlerList<T> _onChangedExternally;
  engine::Subscription _changedExternally;
  engine::Subscription _merged;
};

}  // namespace Orvalle::DataStorage
