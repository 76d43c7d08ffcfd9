// The BI event queue as the request service builds it, over the client's folders in a scratch user folder.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bianalytics/Queue/RequestEventsQueueProvider.h"
#include "bianalytics/Queue/RequestEventsQueueStorage.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StringsBucketsStreamFileProviderBackuped.h"
#include "engine/Files.h"

namespace bianalytics::testing {

// Wires a bucket file provider, the queue storage and the queue provider over the folders that
// BiSettings names, and reads the bucket files back from disk. The readers are static and go to
// the files directly, so they show what was really written, not what the queue holds in memory.
// The user folder must be set before a rig is built, since the paths are taken at construction.
struct BiQueueRig {
  explicit BiQueueRig(std::shared_ptr<Orvalle::BiAnalytics::BiSettings> settings) {
    using Orvalle::BiAnalytics::BiSettings;
    auto buckets = std::make_shared<Orvalle::DataStorage::StringsBucketsStreamFileProviderBackuped>(
        BiSettings::FilePath::EventsStorageFolderPath().string(),
        BiSettings::FilePath::BiModuleTempFolderPath().string(),
        BiSettings::FilePath::EventsStorageBackupFolderPath().string(), logger.Logger());
    storage =
        std::make_shared<Orvalle::BiAnalytics::RequestEventsQueueStorage>(settings, buckets, logger.Logger());
    provider = std::make_shared<Orvalle::BiAnalytics::RequestEventsQueueProvider>(settings, storage);
  }

  // The bucket files' ids in order.
  static std::vector<int> BucketIds() {
    std::vector<int> ids;
    for (const std::string& name :
         engine::Files::ListFiles(Orvalle::BiAnalytics::BiSettings::FilePath::EventsStorageFolderPath())) {
      // Each file name must begin with a number, otherwise std::stoi throws and the test fails.
      ids.push_back(std::stoi(name));
    }
    // Sorted as numbers: as text, bucket 10 would come before bucket 2.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static std::vector<std::string> BucketLines(int id) {
    std::vector<std::string> lines;
    const std::string text = engine::Files::ReadAllText(
        Orvalle::BiAnalytics::BiSettings::FilePath::EventsStorageFolderPath() / std::to_string(id));
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      // Blank lines are skipped. Text after the last newline is not returned, so "a\n\nb" gives
      // only a: a line counts once its newline is written.
      if (end > start) {
        lines.push_back(text.substr(start, end - start));
      }
    }
    return lines;
  }
  // Every stored line, oldest bucket first.
  static std::vector<std::string> StoredLines() {
    std::vector<std::string> lines;
    for (int id : BucketIds()) {
      for (std::string& line : BucketLines(id)) {
        lines.push_back(std::move(line));
      }
    }
    return lines;
  }

  // Declared first, so it is built before the constructor body uses it and destroyed after the
  // storage and the provider.
  RecordingLogger logger;
  std::shared_ptr<Orvalle::BiAnalytics::RequestEventsQueueStorage> storage;
  std::shared_ptr<Orvalle::BiAnalytics::RequestEventsQueueProvider> provider;
};

}  // namespace bianalytics::testing
