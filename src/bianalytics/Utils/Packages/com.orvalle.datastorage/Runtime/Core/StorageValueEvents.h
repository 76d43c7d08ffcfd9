// The two notifications of a value container that holds its value itself, raised with that value.
#pragma once

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageValueContainer.h"

namespace Orvalle::DataStorage {

template <class T>
class StorageValueEvents : public IStorageValueContainer<T> {
 public:
  using Handler = typename IStorageValueContainer<T>::Handler;

  engine::Subscription SubscribeOnChanged(Handler handler) override {
    return _onChanged.Subscribe(std::move(handler));
  }
  void UnsubscribeOnChanged(engine::Subscription& subscription) override { subscription.Unsubscribe(); }
  engine::Subscription SubscribeOnChangedExternally(Handler handler) override {
    return _onChangedExternally.Subscribe(std::move(handler));
  }
  void UnsubscribeOnChangedExternally(engine::Subscription& subscription) override {
    subscription.Unsubscribe();
  }
  // GetValue() to the listeners, and only when someone listens.
  void NotifyChanged() override { Notify(_onChanged); }
  void NotifyChangedExternally() override { Notify(_onChangedExternally); }

 private:
  void Notify(const HandlerList<T>& handlers) {
    if (!handlers.Empty()) {
      handlers.Invoke(this->GetValue());
    }
  }

  HandlerList<T> _onChanged;
  HandlerList<T> _onChangedExternally;
};

}  // namespace Orvalle::DataStorage
