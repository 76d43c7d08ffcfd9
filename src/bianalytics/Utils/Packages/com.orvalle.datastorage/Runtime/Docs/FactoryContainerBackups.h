// Makes backup containers whose last slot is kept in one key-value store under a key per file id.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryContainerBackups.h"

namespace Orvalle::DataStorage {

class FactoryContainerBackups : public IFactoryContainerBackups {
 public:
  FactoryContainerBackups(ConfigStorageFileBackup configStorageFileBackup,
                          std::shared_ptr<IBuilderPathBackup> builderPathBackup,
                          std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText,
                          std::shared_ptr<IStorage> storage);
  // The last slot lives under the key template with `fileId` as {0}, default -1, not merged; a bad
  // template throws lang::Format's std::invalid_argument.
  std::shared_ptr<ContainerFilesBackup> Create(const std::string& pathFileMain,
                                               const std::string& fileId) override;

 private:
  ConfigStorageFileBackup _configStorageFileBackup;
  std::shared_ptr<IBuilderPathBackup> _builderPathBackup;
  std::shared_ptr<IFactoryStorageFileText> _factoryStorageFileText;
  std::shared_ptr<IStorage> _storage;
};

}  // namespace Orvalle::DataStorage
