// Binds an object to a path; nothing in the framework implements it, a host may.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

class IBinderPath {
 public:
  virtual ~IBinderPath() = default;
  virtual void BindPath(const std::string& path) = 0;
};

}  // namespace Orvalle::DataStorage
