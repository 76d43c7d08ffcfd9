// The BI event queue's bucket files.
#include "bianalytics/Queue/RequestEventsQueueStorage.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Puts the queue's folder and size rules around a file provider that does the actual reading,
// appending and deleting of lines. Initialize prepares the folders before the provider starts.
// After each save the folder's total size is measured, and when it is over the limit the oldest
// bucket is dropped and its id announced, so that subscribers can forget what they hold about it.
RequestEventsQueueStorage::RequestEventsQueueStorage(
    std::shared_ptr<BiSettings> settings,
    std::shared_ptr<DataStorage::IStringsStreamFileProvider> storageStringsStreamFileProvider,
    std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _storageStringsStreamFileProvider(DataStorage::Required(std::move(storageStringsStreamFileProvider),
                                                              "storageStringsStreamFileProvider")),
      _logger(DataStorage::Required(std::move(logger), "logger")) {}

void RequestEventsQueueStorage::Initialize() {
  for (const std::filesystem::path& folder :
       {BiSettings::FilePath::EventsStorageFolderPath(), BiSettings::FilePath::BiModuleTempFolderPath(),
        BiSettings::FilePath::EventsStorageBackupFolderPath()}) {
    // An existing folder is no error, but one that cannot be created throws, and the provider is
    // then not initialized.
    std::filesystem::create_directories(folder);
  }
  _storageStringsStreamFileProvider->Initialize();
}

std::vector<std::string> RequestEventsQueueStorage::StreamReadNextEvents(int readFromLine,
                                                                         int possibleByteSizeToRead,
                                                                         int& bucketId,
                                                                         bool& isAllEventsReadFromBucket,
                                                                         bool& isAllEventsRead) {
  return _storageStringsStreamFileProvider->StreamRead(readFromLine, possibleByteSizeToRead, bucketId,
                                                       isAllEventsReadFromBucket, isAllEventsRead);
}

void RequestEventsQueueStorage::StreamSaveNewEvent(std::string_view eventData, int& bucketId) {
  _storageStringsStreamFileProvider->StreamSave(eventData, _settings->Config.EventsBucketSize, bucketId);
  // Runs after the append so that the new line is part of the total; it also runs when the line
  // was refused.
  CheckStorageSizeAndCleanIfNeed();
}

void RequestEventsQueueStorage::StreamDeleteNextEvents(int eventsCountToDelete) {
  _storageStringsStreamFileProvider->StreamDelete(eventsCountToDelete);
}

void RequestEventsQueueStorage::CheckStorageSizeAndCleanIfNeed() {
  std::uintmax_t total = 0;
  try {
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(BiSettings::FilePath::EventsStorageFolderPath())) {
      // Counts regular files directly in the folder; subfolders are not entered.
      if (entry.is_regular_file()) {
        total += entry.file_size();
      }
    }
  } catch (...) {
    // A failed listing leaves the total incomplete, so nothing is deleted on the strength of it,
    // and the next save measures again.
    _logger->LogException(std::current_exception());
    return;
  }
  // A negative limit is raised to 0 first, because cast to unsigned it would become a huge number
  // and no bucket would ever be dropped. A total equal to the limit is still allowed. One call
  // drops at most one bucket, so a larger excess shrinks over several saves.
  if (total > static_cast<std::uintmax_t>(std::max(0, _settings->Config.EventsStorageTotalSize))) {
    int oldestBucketId = 0;
    _storageStringsStreamFileProvider->DeleteOldestBucket(oldestBucketId);
    OnStorageOldestBucketDelete.Invoke(oldestBucketId);
  }
}

}  // namespace Orvalle::BiAnalytics
