// The bucketed line queue: numbered lines files in three parallel folders (main, temp, backup), written at
// the newest bucket, read and emptied from the oldest.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStringsStreamFileProvider.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ITextFileStorage.h"

namespace Orvalle::DataStorage {

// For one caller at a time: the bucket ids and the map are plain fields, each bucket's lines file locks
// itself. A bucket rolls over once its file is strictly larger than the size limit.
class StringsBucketsStreamFileProviderBackuped : public IStringsStreamFileProvider {
 public:
  static constexpr int FirstBucketId = 0;

  // Touches no file.
  StringsBucketsStreamFileProviderBackuped(std::string bucketsFolderPath, std::string bucketsTempFolderPath,
                                           std::string bucketsBackupFolderPath,
                                           std::shared_ptr<IInternalLogger> logger);

  // Takes the buckets found in the buckets folder, which must exist (engine::DirectoryNotFoundError
  // otherwise). A name that is not the canonical decimal text of an id (" 7", "+3", "007", "notes") would
  // stand for another bucket's file, so that file is deleted with an engine log line.
  void Initialize() override;
  std::vector<std::string> StreamRead(int readFromLine, int possibleByteSizeToReadLines, int& bucketId,
                                      bool& isAllEventsReadFromBucket, bool& isAllDataRead) override;
  // A line saved to the writing bucket after the reader passed its end brings the reader back to it.
  void StreamSave(std::string_view value, int maxBucketSize, int& bucketId) override;
  void StreamDelete(int linesCount) override;
  // Throws the deleting bucket away whatever it holds; a single bucket 0 stays.
  void DeleteOldestBucket(int& oldestBuckId) override;
  int BucketIdForReading() const override { return _currentBucketIdForReading; }

 private:
  // The bucket's lines file, made on first need without touching its files.
  ITextFileStorage& Bucket(int id);
  // The bucket's lines file, its files created when missing.
  ITextFileStorage& Register(int id);
  std::string MainPath(int id) const;
  void AdvanceReading(bool isBucketEndReached);
  void RemoveDeletingBucket();

  const std::string _bucketsFolderPath;
  const std::string _bucketsTempFolderPath;
  const std::string _bucketsBackupFolderPath;
  std::shared_ptr<IInternalLogger> _logger;
  std::map<int, std::shared_ptr<ITextFileStorage>> _textFileStorageBucketIdMap;
  std::vector<std::exception_ptr> _bufExceptions;
  int _currentBucketIdForReading = FirstBucketId;
  int _currentBucketIdForWriting = FirstBucketId;
  int _currentBucketIdForDeleting = FirstBucketId;
};

}  // namespace Orvalle::DataStorage
