// What holds unsaved changes shows the flush service: a notice of each change, and the flush itself.
#pragma once

#include <functional>

#include "engine/Subscription.h"
#include "engine/Task.h"

namespace Orvalle::DataStorage {

class IPublisherChanges {
 public:
  virtual ~IPublisherChanges() = default;
  // Raised on the thread that made the change; the handler stays subscribed while its token lives.
  [[nodiscard]] virtual engine::Subscription SubscribeOnAddedChanges(std::function<void()> handler) = 0;
  virtual void UnsubscribeOnAddedChanges(engine::Subscription& subscription) = 0;
  virtual engine::Task<void> SendChanges() = 0;
  virtual void PrepareChangesToSend() = 0;
  virtual bool HasChangesToSend() = 0;
};

}  // namespace Orvalle::DataStorage
