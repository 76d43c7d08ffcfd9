// Cutting batches from the BI memory queue.
#include "bianalytics/Sending/RequestEventsBatchFactory.h"

#include <algorithm>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Moves events from the memory queue into one comma-joined text until the queue is empty or the
// next event would not fit. CreateNextEventsBatch starts from nothing and AddToBatchNextEvents
// from an earlier partial batch; both then run AddToBuilderNextPossibleEvents and BuildBatch. The
// text grows in the member _builder, which has no lock here, so calls on one factory must not
// overlap. Events taken are gone from the queue, and the caller's map records how many came from
// each bucket.
RequestEventsBatchFactory::RequestEventsBatchFactory(
    std::shared_ptr<IDataContainer> dataContainer, std::shared_ptr<BiSettings> settings,
    std::shared_ptr<RequestEventsQueueProvider> requestEventsQueueProvider)
    : _dataContainer(DataStorage::Required(std::move(dataContainer), "dataContainer")),
      _settings(DataStorage::Required(std::move(settings), "settings")),
      _requestEventsQueueProvider(
          DataStorage::Required(std::move(requestEventsQueueProvider), "requestEventsQueueProvider")) {}

std::optional<std::string> RequestEventsBatchFactory::AddToBatchNextEvents(
    EventsCountBucketIdMap& currentBatchedEventsCountInfo, const std::string& nonFullBatch,
    int nonFullBatchSizeInBytes, bool& isFullBatch, int& batchSizeInBytes) {
  // The caller must pass the size that belongs to this text, since it is not measured again.
  // Counts are added to those already in the map.
  _builder = nonFullBatch;
  AddToBuilderNextPossibleEvents(currentBatchedEventsCountInfo, isFullBatch, batchSizeInBytes,
                                 nonFullBatchSizeInBytes);
  return BuildBatch();
}

std::optional<std::string> RequestEventsBatchFactory::CreateNextEventsBatch(
    EventsCountBucketIdMap& currentBatchedEventsCountInfo, bool& isFullBatch, int& batchSizeInBytes) {
  _builder.clear();
  AddToBuilderNextPossibleEvents(currentBatchedEventsCountInfo, isFullBatch, batchSizeInBytes, 0);
  return BuildBatch();
}

void RequestEventsBatchFactory::AddToBuilderNextPossibleEvents(EventsCountBucketIdMap& batchedEventsCount,
                                                               bool& isFullBatch, int& batchSizeInBytes,
                                                               int initialBatchSizeInBytes) {
  batchSizeInBytes = initialBatchSizeInBytes;
  const bool isTest = _dataContainer->GetBool("IsTest", false);
  RequestEventsQueueEventInfo event;
  // An empty builder forces the next event in whatever its size; otherwise an event larger than
  // BatchSize could never leave the queue.
  while (TryGetNextEvent(event, _builder.empty(), batchSizeInBytes, isFullBatch)) {
    IncreaseBatchSize(batchSizeInBytes, event);
    if (!_builder.empty()) {
      // Separators are not counted in batchSizeInBytes, which sums event sizes only.
      _builder += isTest ? ",\n" : ",";
    } else {
      isFullBatch = DataSizeInBytesHasReachedTheLimit(batchSizeInBytes);
    }
    _builder += event.EventData;
    // Counts are kept per bucket in order of first appearance: events from buckets 3, 3 and 5 give
    // (3, 2) and (5, 1).
    auto counted =
        std::find_if(batchedEventsCount.begin(), batchedEventsCount.end(),
                     [&event](const std::pair<int, int>& entry) { return entry.first == event.BucketId; });
    if (counted == batchedEventsCount.end()) {
      batchedEventsCount.emplace_back(event.BucketId, 1);
    } else {
      ++counted->second;
    }
  }
}

std::optional<std::string> RequestEventsBatchFactory::BuildBatch() {
  if (_builder.empty()) {
    return std::nullopt;
  }
  std::string batch = std::move(_builder);
  // A moved-from string has an unspecified value, so it is cleared explicitly before the next use.
  _builder.clear();
  return batch;
}

bool RequestEventsBatchFactory::TryGetNextEvent(RequestEventsQueueEventInfo& nextEvent, bool force,
                                                int batchSizeInBytes, bool& isFullBatch) {
  if (force) {
    isFullBatch = false;
    return TryGetNextEventForce(nextEvent);
  }
  return TryGetNextEventSoft(nextEvent, batchSizeInBytes, isFullBatch);
}

bool RequestEventsBatchFactory::TryGetNextEventForce(RequestEventsQueueEventInfo& nextEvent) {
  return _requestEventsQueueProvider->TryGetNextEvent(nextEvent);
}

bool RequestEventsBatchFactory::TryGetNextEventSoft(RequestEventsQueueEventInfo& nextEvent,
                                                    int batchSizeInBytes, bool& isFullBatch) {
  // Reset first, so that a false return with isFullBatch still false means the queue had no event
  // to offer.
  isFullBatch = false;
  // The event is looked at before it is taken, so one that does not fit stays queued for a later
  // batch.
  if (!_requestEventsQueueProvider->TrySeeNextEvent(nextEvent)) {
    return false;
  }
  // Only a sum above the limit is refused. With a BatchSize of 100 and 60 bytes so far, an event
  // of 40 still fits, while one of 41 marks the batch full.
  if (DataSizeInBytesHasReachedTheLimit(batchSizeInBytes + nextEvent.SizeInBytes)) {
    isFullBatch = true;
    return false;
  }
  return _requestEventsQueueProvider->TryGetNextEvent(nextEvent);
}

bool RequestEventsBatchFactory::DataSizeInBytesHasReachedTheLimit(int sizeInBytes) const {
  return sizeInBytes > _settings->Config.BatchSize;
}

void RequestEventsBatchFactory::IncreaseBatchSize(int& batchSizeInBytes,
                                                  const RequestEventsQueueEventInfo& event) {
  batchSizeInBytes += event.SizeInBytes;
}

}  // namespace Orvalle::BiAnalytics
