// One named value of a store, with change notifications.
#pragma once

#include <functional>

#include "engine/Subscription.h"

namespace Orvalle::DataStorage {

template <class T>
class IStorageValueContainer {
 public:
  using Handler = std::function<void(T)>;

  virtual ~IStorageValueContainer() = default;
  // A handler stays subscribed while its token lives; unsubscribing ends the token.
  [[nodiscard]] virtual engine::Subscription SubscribeOnChanged(Handler handler) = 0;
  virtual void UnsubscribeOnChanged(engine::Subscription& subscription) = 0;
  [[nodiscard]] virtual engine::Subscription SubscribeOnChangedExternally(Handler handler) = 0;
  virtual void UnsubscribeOnChangedExternally(engine::Subscription& subscription) = 0;
  virtual T GetValue() = 0;
  virtual void SetValue(T state) = 0;
  virtual void NotifyChanged() = 0;
  virtual void NotifyChangedExternally() = 0;
};

}  // namespace Orvalle::DataStorage
