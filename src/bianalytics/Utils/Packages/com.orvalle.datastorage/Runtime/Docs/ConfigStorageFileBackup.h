// The settings of a backup container: how many rotating backups, and the store key of the last one written.
#pragma once

#include <string>

namespace Orvalle::DataStorage {

struct ConfigStorageFileBackup {
  int countBackups = 0;
  // A composite format whose {0} is the container's file id.
  std::string templateStorageKeyBackupId = "__backupId/{0}";
};

}  // namespace Orvalle::DataStorage
