// Where the backup of a slot of a main file lies.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

class IBuilderPathBackup {
 public:
  virtual ~IBuilderPathBackup() = default;
  virtual std::string BuildPathBackup(const std::string& pathMain, int id) = 0;
};

}  // namespace Orvalle::DataStorage
