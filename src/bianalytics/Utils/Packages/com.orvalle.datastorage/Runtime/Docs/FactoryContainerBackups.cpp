// The backup container of a main file with its last-slot value.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryContainerBackups.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "lang/Format.h"

namespace Orvalle::DataStorage {

// Builds a backup container for a main file from parts held since construction. Containers from
// one factory share its storage, path builder and text-file factory, while the stored last slot is
// told apart by the file id put into its key.
FactoryContainerBackups::FactoryContainerBackups(
    ConfigStorageFileBackup configStorageFileBackup, std::shared_ptr<IBuilderPathBackup> builderPathBackup,
    std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText, std::shared_ptr<IStorage> storage)
    : _configStorageFileBackup(std::move(configStorageFileBackup)),
      _builderPathBackup(Required(std::move(builderPathBackup), "builderPathBackup")),
      _factoryStorageFileText(Required(std::move(factoryStorageFileText), "factoryStorageFileText")),
      _storage(Required(std::move(storage), "storage")) {}

std::shared_ptr<ContainerFilesBackup> FactoryContainerBackups::Create(const std::string& pathFileMain,
                                                                      const std::string& fileId) {
  // With a template such as "slot_{0}" and the file id "bucket_3" the key is "slot_bucket_3". The
  // main path is not part of the key, so two files given the same id would share one last-slot
  // value.
  auto valueIdBackup = std::make_shared<StorageValueContainerInt>(
      _storage, false, lang::Format(_configStorageFileBackup.templateStorageKeyBackupId, fileId),
      ContainerFilesBackup::InvalidBackupId);
  return std::make_shared<ContainerFilesBackup>(_configStorageFileBackup, std::move(valueIdBackup),
                                                _factoryStorageFileText, _builderPathBackup, pathFileMain);
}

}  // namespace Orvalle::DataStorage
