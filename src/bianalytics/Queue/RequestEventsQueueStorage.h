// The BI event queue on disk: numbered bucket files of event lines in BI/Events, bounded in total size by
// throwing the oldest bucket away.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStringsStreamFileProvider.h"
#include "engine/Event.h"

namespace Orvalle::BiAnalytics {

class RequestEventsQueueStorage {
 public:
  // The id of a bucket deleted for space.
  engine::Event<int> OnStorageOldestBucketDelete;

  RequestEventsQueueStorage(
      std::shared_ptr<BiSettings> settings,
      std::shared_ptr<DataStorage::IStringsStreamFileProvider> storageStringsStreamFileProvider,
      std::shared_ptr<DataStorage::IInternalLogger> logger);

  // Creates the three queue folders when missing and loads the buckets found.
  void Initialize();
  std::vector<std::string> StreamReadNextEvents(int readFromLine, int possibleByteSizeToRead, int& bucketId,
                                                bool& isAllEventsReadFromBucket, bool& isAllEventsRead);
  // `bucketId` -1 when the disk refused the line.
  void StreamSaveNewEvent(std::string_view eventData, int& bucketId);
  void StreamDeleteNextEvents(int eventsCountToDelete);
  void CheckStorageSizeAndCleanIfNeed();
  // The bucket the next read reads.
  int BucketIdForReading() const { return _storageStringsStreamFileProvider->BucketIdForReading(); }

 private:
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<DataStorage::IStringsStreamFileProvider> _storageStringsStreamFileProvider;
  std::shared_ptr<DataStorage::IInternalLogger> _logger;
};

}  // namespace Orvalle::BiAnalytics
