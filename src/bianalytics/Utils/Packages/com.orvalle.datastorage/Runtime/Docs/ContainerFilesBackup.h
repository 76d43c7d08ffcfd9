// A fixed number of rotating backup lines files beside one main file, with the slot last written kept in a
// key-value store.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerInt.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ConfigStorageFileBackup.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathBackup.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IFactoryStorageFileText.h"

namespace Orvalle::DataStorage {

// Any thread may call it: the last slot is written to the store on the main thread, at the next drain of
// its queue, with the value the slot has then.
class ContainerFilesBackup {
 public:
  static constexpr int InvalidBackupId = -1;

  ContainerFilesBackup(ConfigStorageFileBackup configStorageFileBackup,
                       std::shared_ptr<StorageValueContainerInt> valueIdBackup,
                       std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText,
                       std::shared_ptr<IBuilderPathBackup> builderPathBackup,
                       const std::string& pathFileMain);

  // Appends to the slot after the last one, staying at the last slot once it is reached;
  // std::invalid_argument for a negative count of backups.
  void Save(std::string_view value);
  // Drops the first lines of every slot and starts over at slot 0.
  void Delete(int linesCount);
  // The slots newest first: the last one down to 0, then the highest down to the one after the last.
  std::vector<std::shared_ptr<ITextFileStorage>> GetBackupsSequence() const;

 private:
  // The value container and the slot, shared with the write posted to the main thread.
  struct LastId {
    std::shared_ptr<StorageValueContainerInt> value;
    std::atomic<int> id{InvalidBackupId};
  };
  void SetBackupIdLast(int id);

  ConfigStorageFileBackup _configStorageFileBackup;
  std::shared_ptr<IFactoryStorageFileText> _factoryStorageFileText;
  std::shared_ptr<IBuilderPathBackup> _builderPathBackup;
  std::vector<std::shared_ptr<ITextFileStorage>> _filesBackup;
  std::shared_ptr<LastId> _backupIdLast = std::make_shared<LastId>();
};

}  // namespace Orvalle::DataStorage
