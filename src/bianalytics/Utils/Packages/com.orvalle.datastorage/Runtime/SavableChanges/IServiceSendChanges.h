// Flushes the changes of the publishers it watches.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IPublisherChanges.h"

namespace Orvalle::DataStorage {

class IServiceSendChanges {
 public:
  virtual ~IServiceSendChanges() = default;
  virtual void AddPublisher(std::shared_ptr<IPublisherChanges> publisher) = 0;
  virtual void SendChanges() = 0;
};

}  // namespace Orvalle::DataStorage
