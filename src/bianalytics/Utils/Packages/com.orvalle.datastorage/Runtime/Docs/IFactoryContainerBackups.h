// Makes the backup container of a main file.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ContainerFilesBackup.h"

namespace Orvalle::DataStorage {

class IFactoryContainerBackups {
 public:
  virtual ~IFactoryContainerBackups() = default;
  virtual std::shared_ptr<ContainerFilesBackup> Create(const std::string& pathFileMain,
                                                       const std::string& fileId) = 0;
};

}  // namespace Orvalle::DataStorage
