// Makes the store of an id; nothing in the framework implements it, a host may.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"

namespace Orvalle::DataStorage {

class IFactoryStorage {
 public:
  virtual ~IFactoryStorage() = default;
  virtual std::shared_ptr<IStorage> Create(const std::string& id) = 0;
};

}  // namespace Orvalle::DataStorage
