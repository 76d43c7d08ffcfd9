// A value that can be read and watched; nothing in the framework implements it, a host may.
#pragma once

#include <functional>

#include "engine/Subscription.h"

namespace Orvalle::DataStorage {

template <class T>
class IValueContainer {
 public:
  using Handler = std::function<void(T)>;

  virtual ~IValueContainer() = default;
  virtual T Value() = 0;
  [[nodiscard]] virtual engine::Subscription SubscribeOnChanged(Handler handler) = 0;
  virtual void UnsubscribeOnChanged(engine::Subscription& subscription) = 0;
};

}  // namespace Orvalle::DataStorage
