// The persistent BI event queue: events whose single send is worth repeating, kept in the bucket files until
// a batch holding them has been answered, the oldest of them mirrored in a memory queue bounded in bytes.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bianalytics/Queue/RequestEventsQueueEventInfo.h"
#include "bianalytics/Queue/RequestEventsQueueStorage.h"
#include "bianalytics/Settings/BiSettings.h"
#include "engine/Subscription.h"

namespace Orvalle::BiAnalytics {

// Bucket id → number of a batch's events from it, in the order the buckets first appeared in the batch.
using EventsCountBucketIdMap = std::vector<std::pair<int, int>>;

// Main thread only. The memory queue holds the stored events in file order, and the counts it keeps per
// bucket let the deletion after a batch remove exactly that batch's lines from the head of the files.
class RequestEventsQueueProvider {
 public:
  static constexpr int UnknownBucketId = -1;

  // Touches no file.
  RequestEventsQueueProvider(std::shared_ptr<BiSettings> biSettings,
                             std::shared_ptr<RequestEventsQueueStorage> storage);

  void Initialize();
  void AddEvent(std::string_view eventData);
  bool TrySeeNextEvent(RequestEventsQueueEventInfo& nextEvent) const;
  // The first event of the memory queue, taken; none when it is empty.
  std::optional<RequestEventsQueueEventInfo> GetEventFromQueueCache();
  // After a batch was answered, removes its events from the head of the bucket files.
  void DeleteLastEvents(const EventsCountBucketIdMap& eventsCountBucketIdMap);
  bool TryGetNextEvent(RequestEventsQueueEventInfo& nextEvent);
  std::optional<RequestEventsQueueEventInfo> GetNextEvent();

  // The memory queue's state, for the sending side's reports and for tests.
  std::size_t CachedEventsCount() const { return _cachedEventsQueue.size(); }
  int CachedEventsSumSizeInBytes() const { return _cachedEventsQueueCurrentSumSizeInBytes; }
  bool IsAllEventsReadFromStorage() const { return _isAllEventsReadFromStorage; }

  bool CanAddEventToQueueCache() const;
  bool CanFillQueueCacheFromStorage() const;
  bool AllStorageEventsDataInCache() const { return _isAllEventsReadFromStorage; }
  void UpdateAllEventsReadFromStorageStatus(bool isAllRead) { _isAllEventsReadFromStorage = isAllRead; }
  // The bucket that took the event, UnknownBucketId when the disk refused it.
  int AddEventToStorage(std::string_view eventData);
  void IncreaseCachedEventsSumSize(int sizeInBytes) {
    _cachedEventsQueueCurrentSumSizeInBytes += sizeInBytes;
  }
  void DecreaseCachedEventsSumSize(int sizeInBytes) {
    _cachedEventsQueueCurrentSumSizeInBytes -= sizeInBytes;
  }

 private:
  void FillQueueCacheFromStorage();
  void EnqueueCached(int bucketId, std::string eventData);
  void OnStorageOldestBucketDeleted(int bucketId);

  std::shared_ptr<BiSettings> _biSettings;
  std::shared_ptr<RequestEventsQueueStorage> _storage;
  std::deque<RequestEventsQueueEventInfo> _cachedEventsQueue;
  int _cachedEventsQueueCurrentSumSizeInBytes = 0;
  bool _isAllEventsReadFromStorage = false;
  std::map<int, int> _cachedBucketsLastLineInfo;
  int _lastReadingBucketId = 0;
  std::set<int> _cleanedOldestBuckets;
  engine::Subscription _oldestBucketDeleteSubscription;
};

}  // namespace Orvalle::BiAnalytics
