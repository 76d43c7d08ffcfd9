// Where a lines file keeps its temp and replace-backup companions.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

class IBuilderPathStorageFile {
 public:
  virtual ~IBuilderPathStorageFile() = default;
  virtual std::string BuildPathTemp(const std::string& pathMain) = 0;
  virtual std::string BuildPathBackupReplace(const std::string& pathMain) = 0;
};

}  // namespace Orvalle::DataStorage
