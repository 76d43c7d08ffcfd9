// Where the bucket of an id keeps its file.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

class IBuilderPathBucket {
 public:
  virtual ~IBuilderPathBucket() = default;
  virtual std::string BuildPath(const std::string& id) = 0;
};

}  // namespace Orvalle::DataStorage
