// Creating the send cache's lines file.
#include "bianalytics/Sending/CacheBucketFactory.h"

#include <exception>
#include <utility>

#include "bianalytics/Settings/BiSettings.h"
#include "core/Console.h"
#include "engine/Files.h"

namespace Orvalle::BiAnalytics {

// Prepares the files behind the send cache and opens a TextFileStorage over them. The constructor
// only works out three paths, the same file name "-1" in three folders, and touches no disk files
// itself. CreateTemporaryBucket then makes the folders, the files and the storage, in that order,
// because a file cannot be created in a missing folder.
CacheBucketFactory::CacheBucketFactory() {
  const std::string name = std::to_string(CacheBucketId);
  _bucketFilePath = (BiSettings::FilePath::CacheBucketEventStorageFolderPath() / name).string();
  _bucketTempFilePath = (BiSettings::FilePath::CacheBucketEventTempStoragePath() / name).string();
  _bucketBackupFilePath = (BiSettings::FilePath::CacheBucketEventBackupStoragePath() / name).string();
}

std::shared_ptr<DataStorage::TextFileStorage> CacheBucketFactory::CreateTemporaryBucket(
    std::shared_ptr<DataStorage::IInternalLogger> logger) {
  // An exception from creating a folder leaves this method, unlike one from creating a file, which
  // is caught below.
  for (const std::filesystem::path& folder : {BiSettings::FilePath::CacheBucketEventStorageFolderPath(),
                                              BiSettings::FilePath::CacheBucketEventTempStoragePath(),
                                              BiSettings::FilePath::CacheBucketEventBackupStoragePath()}) {
    TryCreateDirectory(folder);
  }
  CreateBucketFilesIfNotExist();
  return std::make_shared<DataStorage::TextFileStorage>(_bucketFilePath, _bucketTempFilePath,
                                                        _bucketBackupFilePath, std::move(logger));
}

void CacheBucketFactory::CreateBucketFilesIfNotExist() {
  // The backup file is not created here; its path is only handed to the storage.
  for (const std::string& path : {_bucketFilePath, _bucketTempFilePath}) {
    // The try sits inside the loop so that a failure on the first file does not keep the second
    // from being created.
    try {
      if (!engine::Files::Exists(path)) {
        engine::Files::Create(path);
      }
    } catch (const std::exception& e) {
      Debugging::Console::LogException(e);
    }
  }
}

void CacheBucketFactory::TryCreateDirectory(const std::filesystem::path& directory) {
  if (!engine::Files::DirectoryExists(directory)) {
    engine::Files::CreateDirectory(directory);
  }
}

}  // namespace Orvalle::BiAnalytics
