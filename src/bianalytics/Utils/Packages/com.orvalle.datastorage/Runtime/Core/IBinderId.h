// Binds an object to an id; nothing in the framework implements it, a host may.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

class IBinderId {
 public:
  virtual ~IBinderId() = default;
  virtual void BindId(const std::string& id) = 0;
};

}  // namespace Orvalle::DataStorage
