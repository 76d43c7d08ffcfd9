// Filling, taking from and emptying the BI event queue.
#include "bianalytics/Queue/RequestEventsQueueProvider.h"

#include <algorithm>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ByteExtensions.h"
#include "core/Console.h"

namespace Orvalle::BiAnalytics {

// Keeps events on disk and mirrors the oldest in a memory queue from which the sender takes them.
// A new event goes to a bucket file first and joins the memory queue directly when nothing older
// is still unread on disk. Taking an event leaves its line in the file; DeleteLastEvents removes
// it later, once the batch is answered. A count per bucket tells the next read where to go on, so
// reading, adding and deleting must all keep it in step. Initialize has to run before the queue is
// used.
RequestEventsQueueProvider::RequestEventsQueueProvider(std::shared_ptr<BiSettings> biSettings,
                                                       std::shared_ptr<RequestEventsQueueStorage> storage)
    : _biSettings(DataStorage::Required(std::move(biSettings), "biSettings")),
      _storage(DataStorage::Required(std::move(storage), "storage")) {}

// The storage comes first because it loads the buckets that the fill then reads.
void RequestEventsQueueProvider::Initialize() {
  _storage->Initialize();
  FillQueueCacheFromStorage();
  _oldestBucketDeleteSubscription = _storage->OnStorageOldestBucketDelete.Subscribe(
      [this](int bucketId) { OnStorageOldestBucketDeleted(bucketId); });
}

// Reads on, bucket after bucket, until the storage reports that all is read or the byte sum passes
// the limit. The sum may end above the limit, since it is tested after the lines are queued.
void RequestEventsQueueProvider::FillQueueCacheFromStorage() {
  const int limit = _biSettings->Config.EventsCacheSize;
  do {
    // Lines appended to a bucket after it was read to its end are read from where that read stopped, so the
    // count is the one of the bucket the next read takes, whichever bucket was read last.
    auto kept = _cachedBucketsLastLineInfo.find(_storage->BucketIdForReading());
    const int readFromLine = kept == _cachedBucketsLastLineInfo.end() ? 0 : kept->second;
    int bucketId = UnknownBucketId;
    bool isBucketRead = false;
    bool isAllRead = false;
    // Asks for no more than the room left: with a limit of 1000 and 400 bytes queued, 600 are
    // requested.
    std::vector<std::string> lines = _storage->StreamReadNextEvents(
        readFromLine, limit - _cachedEventsQueueCurrentSumSizeInBytes, bucketId, isBucketRead, isAllRead);
    _lastReadingBucketId = bucketId;
    if (bucketId != UnknownBucketId) {
      // The writing bucket keeps its count when read to its end: its lines stay in memory and new ones
      // are appended behind them.
      if (isBucketRead && !isAllRead) {
        _cachedBucketsLastLineInfo[bucketId] = 0;
        _lastReadingBucketId = bucketId + 1;
      } else {
        // A bucket met for the first time starts from 0 here, as the map creates the missing
        // entry.
        _cachedBucketsLastLineInfo[bucketId] += static_cast<int>(lines.size());
      }
    }
    for (std::string& line : lines) {
      EnqueueCached(bucketId, std::move(line));
    }
    if (isAllRead) {
      _isAllEventsReadFromStorage = true;
      return;
    }
  } while (_cachedEventsQueueCurrentSumSizeInBytes <= limit);
  _isAllEventsReadFromStorage = false;
}

void RequestEventsQueueProvider::EnqueueCached(int bucketId, std::string eventData) {
  // The size must be measured before the text is moved into the queue. It is stored with the event
  // so that the same amount is subtracted when the event is taken.
  const int size = static_cast<int>(DataStorage::ByteExtensions::GetSizeInBytes(eventData));
  _cachedEventsQueue.push_back({bucketId, std::move(eventData), size});
  IncreaseCachedEventsSumSize(size);
}

void RequestEventsQueueProvider::AddEvent(std::string_view eventData) {
  const int bucketId = AddEventToStorage(eventData);
  if (bucketId == UnknownBucketId) {
    // Nothing on disk stands for it, so it is sent from memory or not at all.
    if (CanAddEventToQueueCache()) {
      EnqueueCached(UnknownBucketId, std::string(eventData));
    } else {
      Debugging::Console::LogError("A BI event the disk refused found the memory queue full and is lost");
    }
    return;
  }
  // The bucket has just taken a line, so its id no longer stands for a deleted file; left in the
  // set, DeleteLastEvents would skip its lines.
  _cleanedOldestBuckets.erase(bucketId);
  // With older events still unread on disk, queueing this one directly would let it overtake them.
  // It then stays in its file, and the cleared flag lets a later refill fetch it.
  if (_isAllEventsReadFromStorage && CanAddEventToQueueCache()) {
    EnqueueCached(bucketId, std::string(eventData));
    _cachedBucketsLastLineInfo[bucketId] += 1;
  } else {
    _isAllEventsReadFromStorage = false;
  }
}

int RequestEventsQueueProvider::AddEventToStorage(std::string_view eventData) {
  int bucketId = UnknownBucketId;
  _storage->StreamSaveNewEvent(eventData, bucketId);
  return bucketId;
}

// Tests the present sum without the new event, so one event may overshoot: at a limit of 1000, a
// sum of 1000 still admits 200 bytes, and at 1200 the next is refused.
bool RequestEventsQueueProvider::CanAddEventToQueueCache() const {
  return _cachedEventsQueueCurrentSumSizeInBytes <= _biSettings->Config.EventsCacheSize;
}

// Waits until more than a batch's worth of bytes is free, which spares a file read on each take.
// With a limit of 1000 and a batch of 200, a sum of 800 does not refill but 799 does.
bool RequestEventsQueueProvider::CanFillQueueCacheFromStorage() const {
  return !_isAllEventsReadFromStorage &&
         _biSettings->Config.EventsCacheSize - _cachedEventsQueueCurrentSumSizeInBytes >
             _biSettings->Config.BatchSize;
}

// Copies the first event and leaves it queued; `nextEvent` is untouched when the queue is empty.
bool RequestEventsQueueProvider::TrySeeNextEvent(RequestEventsQueueEventInfo& nextEvent) const {
  if (_cachedEventsQueue.empty()) {
    return false;
  }
  nextEvent = _cachedEventsQueue.front();
  return true;
}

std::optional<RequestEventsQueueEventInfo> RequestEventsQueueProvider::GetEventFromQueueCache() {
  if (_cachedEventsQueue.empty()) {
    return std::nullopt;
  }
  RequestEventsQueueEventInfo event = std::move(_cachedEventsQueue.front());
  _cachedEventsQueue.pop_front();
  DecreaseCachedEventsSumSize(event.SizeInBytes);
  // The refill check comes after the subtraction, so the room just freed counts.
  if (CanFillQueueCacheFromStorage()) {
    FillQueueCacheFromStorage();
  }
  return event;
}

bool RequestEventsQueueProvider::TryGetNextEvent(RequestEventsQueueEventInfo& nextEvent) {
  std::optional<RequestEventsQueueEventInfo> event = GetEventFromQueueCache();
  if (event) {
    nextEvent = std::move(*event);
  }
  return event.has_value();
}

std::optional<RequestEventsQueueEventInfo> RequestEventsQueueProvider::GetNextEvent() {
  return GetEventFromQueueCache();
}

// The storage is told a count but no bucket, and deletes from the head of the files. The entries
// must therefore come in file order and name just the events of the answered batch.
void RequestEventsQueueProvider::DeleteLastEvents(const EventsCountBucketIdMap& eventsCountBucketIdMap) {
  for (const auto& [bucketId, count] : eventsCountBucketIdMap) {
    // Events without a bucket were never on disk, and those of a discarded bucket went with it.
    // Deleting for them would remove lines of other events that are not yet answered.
    if (bucketId == UnknownBucketId || _cleanedOldestBuckets.contains(bucketId)) {
      continue;
    }
    _storage->StreamDeleteNextEvents(count);
    auto kept = _cachedBucketsLastLineInfo.find(bucketId);
    if (kept != _cachedBucketsLastLineInfo.end()) {
      // Lines gone from the head shift the rest up: after 10 lines read and 4 deleted, the next
      // read starts at 6. A bucket read to its end may already stand at 0, hence the floor.
      kept->second = std::max(0, kept->second - count);
    }
  }
}

// Events of this bucket already in memory stay queued and can still be sent; the set merely stops
// their later deletion from the files.
void RequestEventsQueueProvider::OnStorageOldestBucketDeleted(int bucketId) {
  _cleanedOldestBuckets.insert(bucketId);
  if (bucketId == _lastReadingBucketId) {
    _lastReadingBucketId = UnknownBucketId;
  }
  _cachedBucketsLastLineInfo.erase(bucketId);
}

}  // namespace Orvalle::BiAnalytics
