// Loading, reading, saving and emptying the buckets of the line queue.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StringsBucketsStreamFileProviderBackuped.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"
#include "core/Console.h"
#include "engine/Files.h"

namespace Orvalle::DataStorage {
namespace {

namespace fs = std::filesystem;

// The id whose decimal text the name is exactly; nothing for any other name.
std::optional<int> BucketIdOf(const std::string& name) {
  int id = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // Each test turns away other names: "12a" stops before its end, "99999999999" is out of range
  // for an int, and "007" parses to 7 but does not print back as itself.
  if (name.empty() || error != std::errc() || end != name.data() + name.size() ||
      std::to_string(id) != name) {
    return std::nullopt;
  }
  return id;
}

// Rethrowing is the way to learn the type behind an exception_ptr, which must not be null here. A
// failure other than a missing file gives false.
bool IsFileMissing(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const engine::FileNotFoundError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

StringsBucketsStreamFileProviderBackuped::StringsBucketsStreamFileProviderBackuped(
    std::string bucketsFolderPath, std::string bucketsTempFolderPath, std::string bucketsBackupFolderPath,
    std::shared_ptr<IInternalLogger> logger)
    : _bucketsFolderPath(std::move(bucketsFolderPath)),
      _bucketsTempFolderPath(std::move(bucketsTempFolderPath)),
      _bucketsBackupFolderPath(std::move(bucketsBackupFolderPath)),
      _logger(Required(std::move(logger), "logger")) {}

std::string StringsBucketsStreamFileProviderBackuped::MainPath(int id) const {
  return (fs::path(_bucketsFolderPath) / std::to_string(id)).string();
}

ITextFileStorage& StringsBucketsStreamFileProviderBackuped::Bucket(int id) {
  // An entry stays once made, even after its files are deleted. AdvanceReading and
  // RemoveDeletingBucket take the keys of this map as the known bucket ids.
  auto& storage = _textFileStorageBucketIdMap[id];
  if (!storage) {
    const std::string name = std::to_string(id);
    storage =
        std::make_shared<TextFileStorage>(MainPath(id), (fs::path(_bucketsTempFolderPath) / name).string(),
                                          (fs::path(_bucketsBackupFolderPath) / name).string(), _logger);
  }
  return *storage;
}

ITextFileStorage& StringsBucketsStreamFileProviderBackuped::Register(int id) {
  ITextFileStorage& bucket = Bucket(id);
  // A bucket id used again after its files were deleted gets an empty main file.
  bucket.TryCreateFiles();
  return bucket;
}

void StringsBucketsStreamFileProviderBackuped::Initialize() {
  // Starting from the opposite extremes lets the first id found become both the lowest and the
  // highest. Files 3, 5 and 9 give reading and deleting at 3 and writing at 9.
  _currentBucketIdForReading = INT_MAX;
  _currentBucketIdForWriting = INT_MIN;
  bool registered = false;
  for (const std::string& name : engine::Files::ListFiles(_bucketsFolderPath)) {
    std::optional<int> id = BucketIdOf(name);
    if (!id) {
      Debugging::Console::LogWarning("The bucket folder " + _bucketsFolderPath + " holds the file \"" + name +
                                     "\", which names no bucket; it is deleted");
      // A file that cannot be deleted is logged and does not stop the remaining buckets from being
      // registered.
      try {
        engine::Files::Delete(fs::path(_bucketsFolderPath) / name);
      } catch (const std::exception& e) {
        Debugging::Console::LogException(e);
      }
      continue;
    }
    if (*id < _currentBucketIdForReading) {
      _currentBucketIdForReading = *id;
      _currentBucketIdForDeleting = *id;
    }
    if (*id > _currentBucketIdForWriting) {
      _currentBucketIdForWriting = *id;
    }
    Register(*id);
    registered = true;
  }
  // Also reached when the folder held only names that were no bucket ids; the extremes set above
  // must not remain as ids.
  if (!registered) {
    _currentBucketIdForReading = _currentBucketIdForWriting = _currentBucketIdForDeleting = FirstBucketId;
    Register(FirstBucketId);
  }
}

// Reads from the main file and falls back to the backup. Lines stay on disk after a read until
// StreamDelete removes them, so the reading id can run ahead of the deleting id.
std::vector<std::string> StringsBucketsStreamFileProviderBackuped::StreamRead(int readFromLine,
                                                                              int possibleByteSizeToReadLines,
                                                                              int& bucketId,
                                                                              bool& isAllEventsReadFromBucket,
                                                                              bool& isAllDataRead) {
  // Emptied on each call so that, when both reads fail, the front is the main file's failure and
  // the back is the backup's.
  _bufExceptions.clear();
  // A reading id one past the writing id marks that everything has been read.
  if (_currentBucketIdForReading > _currentBucketIdForWriting) {
    isAllEventsReadFromBucket = true;
    isAllDataRead = true;
    bucketId = _currentBucketIdForWriting;
    return {};
  }
  ITextFileStorage& bucket = Bucket(_currentBucketIdForReading);
  // The results are set before AdvanceReading, which moves the reading id they are taken from.
  auto succeed = [&](std::vector<std::string> lines, bool bucketEnd) {
    isAllEventsReadFromBucket = bucketEnd;
    isAllDataRead = bucketEnd && _currentBucketIdForReading == _currentBucketIdForWriting;
    bucketId = _currentBucketIdForReading;
    AdvanceReading(bucketEnd);
    return lines;
  };
  bool bucketEnd = false;
  try {
    std::vector<std::string> lines =
        bucket.StreamReadLines(readFromLine, possibleByteSizeToReadLines, bucketEnd);
    return succeed(std::move(lines), bucketEnd);
  } catch (...) {
    _bufExceptions.push_back(std::current_exception());
    isAllDataRead = false;
  }
  try {
    // The backup holds the content from before the last swap, so it can lack the newest line or
    // still hold lines already deleted from the main file.
    std::vector<std::string> lines =
        bucket.StreamReadLinesBackup(readFromLine, possibleByteSizeToReadLines, bucketEnd);
    return succeed(std::move(lines), bucketEnd);
  } catch (...) {
    _bufExceptions.push_back(std::current_exception());
  }
  // Only a bucket whose files are both gone is given up; after another failure its files stay for a later
  // run, and it is skipped in this one.
  if (IsFileMissing(_bufExceptions.front()) && IsFileMissing(_bufExceptions.back())) {
    bucket.TryDeleteFiles();
    // The writing bucket is made anew and stays the reading one, so the next read finds it empty.
    // An older bucket is passed over for good.
    if (_currentBucketIdForReading == _currentBucketIdForWriting) {
      bucket.TryCreateFiles();
    } else {
      AdvanceReading(true);
    }
  } else {
    // Skipping the writing bucket puts the reading id one past it; a later successful StreamSave
    // into that bucket brings the reader back.
    AdvanceReading(true);
  }
  // A main file failure that the backup made up for is not logged here.
  for (const std::exception_ptr& failure : _bufExceptions) {
    _logger->LogException(failure);
  }
  isAllEventsReadFromBucket = false;
  isAllDataRead = false;
  bucketId = -1;
  return {};
}

void StringsBucketsStreamFileProviderBackuped::AdvanceReading(bool isBucketEndReached) {
  if (!isBucketEndReached || _currentBucketIdForReading > _currentBucketIdForWriting) {
    return;
  }
  if (_currentBucketIdForReading == _currentBucketIdForWriting) {
    _currentBucketIdForReading = _currentBucketIdForWriting + 1;
    return;
  }
  // Ids may have gaps: with buckets 3 and 7, reading goes from 3 to 7. The loop ends at the
  // writing id at the latest, since that bucket is registered when it is opened.
  do {
    ++_currentBucketIdForReading;
  } while (!_textFileStorageBucketIdMap.contains(_currentBucketIdForReading));
}

void StringsBucketsStreamFileProviderBackuped::StreamSave(std::string_view value, int maxBucketSize,
                                                          int& bucketId) {
  bucketId = -1;
  ITextFileStorage* bucket = nullptr;
  try {
    const std::string main = MainPath(_currentBucketIdForWriting);
    // The length is tested before the line is added, so the last line can carry a bucket over the
    // limit. With a limit of 100, a file of length 100 still takes the line and one of 101 opens
    // the next id. A missing main file opens a new bucket too, leaving the old backup readable.
    if (!engine::Files::Exists(main) ||
        static_cast<std::int64_t>(engine::Files::Length(main)) > maxBucketSize) {
      ++_currentBucketIdForWriting;
      bucket = &Register(_currentBucketIdForWriting);
    } else {
      bucket = &Bucket(_currentBucketIdForWriting);
    }
  } catch (...) {
    _logger->LogException(std::current_exception());
    return;
  }
  if (!bucket->StreamAddLineAndSave(value)) {
    return;
  }
  bucketId = _currentBucketIdForWriting;
  // With writing at 3 and reading at 4, a line added to bucket 3 sets reading back to 3. Had the
  // save opened bucket 4, reading would already be there.
  if (_currentBucketIdForReading == _currentBucketIdForWriting + 1) {
    _currentBucketIdForReading = _currentBucketIdForWriting;
  }
}

void StringsBucketsStreamFileProviderBackuped::StreamDelete(int linesCount) {
  bool isFileEmpty = false;
  // Works on the deleting bucket, not the reading one. A count larger than the bucket's lines is
  // not carried over to the next bucket.
  Bucket(_currentBucketIdForDeleting).StreamDeleteLines(linesCount, isFileEmpty);
  if (isFileEmpty) {
    RemoveDeletingBucket();
  }
}

void StringsBucketsStreamFileProviderBackuped::DeleteOldestBucket(int& oldestBuckId) {
  // Taken first, because the removal moves the deleting id on. It is also reported when a lone
  // bucket 0 stays.
  oldestBuckId = _currentBucketIdForDeleting;
  RemoveDeletingBucket();
}

void StringsBucketsStreamFileProviderBackuped::RemoveDeletingBucket() {
  if (_currentBucketIdForDeleting < _currentBucketIdForWriting) {
    Bucket(_currentBucketIdForDeleting).TryDeleteFiles();
    do {
      ++_currentBucketIdForDeleting;
    } while (_currentBucketIdForDeleting < _currentBucketIdForWriting &&
             !_textFileStorageBucketIdMap.contains(_currentBucketIdForDeleting));
  } else if (_currentBucketIdForDeleting == _currentBucketIdForWriting &&
             _currentBucketIdForDeleting != FirstBucketId) {
    Bucket(_currentBucketIdForDeleting).TryDeleteFiles();
    _currentBucketIdForReading = _currentBucketIdForWriting = _currentBucketIdForDeleting = FirstBucketId;
    Register(FirstBucketId);
  }
}

}  // namespace Orvalle::DataStorage
