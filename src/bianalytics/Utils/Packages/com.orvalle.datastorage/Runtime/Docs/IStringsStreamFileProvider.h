// A first-in, first-out stream of text lines kept on disk in numbered buckets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvalle::DataStorage {

class IStringsStreamFileProvider {
 public:
  virtual ~IStringsStreamFileProvider() = default;
  virtual void Initialize() = 0;
  // The next lines of the reading bucket from `readFromLine` within the byte budget, and where they came
  // from: `bucketId` -1 when the bucket could not be read.
  virtual std::vector<std::string> StreamRead(int readFromLine, int possibleByteSizeToReadLines,
                                              int& bucketId, bool& isAllEventsReadFromBucket,
                                              bool& isAllDataRead) = 0;
  // Appends the line; `bucketId` is the bucket that took it, -1 when it was not stored.
  virtual void StreamSave(std::string_view value, int maxBucketSize, int& bucketId) = 0;
  virtual void StreamDelete(int linesCount) = 0;
  virtual void DeleteOldestBucket(int& oldestBuckId) = 0;
  // The bucket the next StreamRead reads, so that its owner knows from which line to go on.
  virtual int BucketIdForReading() const = 0;
};

}  // namespace Orvalle::DataStorage
