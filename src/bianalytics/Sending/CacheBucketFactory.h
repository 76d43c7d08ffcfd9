// The send cache's lines file: BI/CacheBucket/Events/-1 with its temp and replace-backup files, holding the
// events whose single request has not ended.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"

namespace Orvalle::BiAnalytics {

class CacheBucketFactory {
 public:
  static constexpr int CacheBucketId = -1;

  CacheBucketFactory();

  // Creates the folders and files that are missing; a failure to create a file is logged and ignored.
  std::shared_ptr<DataStorage::TextFileStorage> CreateTemporaryBucket(
      std::shared_ptr<DataStorage::IInternalLogger> logger);
  void CreateBucketFilesIfNotExist();
  void TryCreateDirectory(const std::filesystem::path& directory);

 private:
  std::string _bucketFilePath;
  std::string _bucketTempFilePath;
  std::string _bucketBackupFilePath;
};

}  // namespace Orvalle::BiAnalytics
