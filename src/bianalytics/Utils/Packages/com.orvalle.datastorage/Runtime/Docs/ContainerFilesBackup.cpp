// The rotation of the backup slots and the deferred store of the last one.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ContainerFilesBackup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "core/Console.h"
#include "engine/MainThreadQueue.h"

namespace Orvalle::DataStorage {

ContainerFilesBackup::ContainerFilesBackup(ConfigStorageFileBackup configStorageFileBackup,
                                           std::shared_ptr<StorageValueContainerInt> valueIdBackup,
                                           std::shared_ptr<IFactoryStorageFileText> factoryStorageFileText,
                                           std::shared_ptr<IBuilderPathBackup> builderPathBackup,
                                           const std::string& pathFileMain)
    : _configStorageFileBackup(std::move(configStorageFileBackup)),
      _factoryStorageFileText(Required(std::move(factoryStorageFileText), "factoryStorageFileText")),
      _builderPathBackup(Required(std::move(builderPathBackup), "builderPathBackup")) {
  _backupIdLast->value = Required(std::move(valueIdBackup), "valueIdBackup");
  const int count = _configStorageFileBackup.countBackups;
  int stored = InvalidBackupId;
  try {
    stored = _backupIdLast->value->GetValue();
  } catch (const std::exception& e) {
    Debugging::Console::LogException(e);
  }
  // A slot this container does not have (another configuration wrote it, or the entry is damaged) would
  // index past the slots, so it counts as none.
  _backupIdLast->id = stored >= 0 && stored < count ? stored : InvalidBackupId;
  for (int slot = 0; slot < count; ++slot) {
    _filesBackup.push_back(
        _factoryStorageFileText->Create(_builderPathBackup->BuildPathBackup(pathFileMain, slot)));
  }
}

void ContainerFilesBackup::Save(std::string_view value) {
  const int count = _configStorageFileBackup.countBackups;
  if (count == 0) {
    return;
  }
  if (count < 0) {
    throw std::invalid_argument("the count of backups " + std::to_string(count) + " is negative");
  }
  const int slot = std::clamp(_backupIdLast->id.load() + 1, 0, count - 1);
  SetBackupIdLast(slot);
  _filesBackup[static_cast<std::size_t>(slot)]->StreamAddLineAndSave(value);
}

void ContainerFilesBackup::Delete(int linesCount) {
  for (const auto& file : _filesBackup) {
    bool isFileEmpty = false;
    file->StreamDeleteLines(linesCount, isFileEmpty);
  }
  SetBackupIdLast(InvalidBackupId);
}

std::vector<std::shared_ptr<ITextFileStorage>> ContainerFilesBackup::GetBackupsSequence() const {
  const int count = static_cast<int>(_filesBackup.size());
  const int last = _backupIdLast->id.load();
  std::vector<std::shared_ptr<ITextFileStorage>> sequence;
  if (count == 0 || last == InvalidBackupId) {
    return sequence;
  }
  for (int slot = last; slot >= 0; --slot) {
    sequence.push_back(_filesBackup[static_cast<std::size_t>(slot)]);
  }
  for (int slot = count - 1; slot > last; --slot) {
    sequence.push_back(_filesBackup[static_cast<std::size_t>(slot)]);
  }
  return sequence;
}

void ContainerFilesBackup::SetBackupIdLast(int id) {
  _backupIdLast->id = id;
  // The store belongs to the main thread. The package's dispatcher can only be looked up there, so the write
  // goes to the main-thread queue that it hands its actions to.
  engine::MainThreadQueue::Post([weak = std::weak_ptr<LastId>(_backupIdLast)] {
    if (auto last = weak.lock()) {
      last->value->SetValue(last->id.load());
    }
  });
}

}  // namespace Orvalle::DataStorage
