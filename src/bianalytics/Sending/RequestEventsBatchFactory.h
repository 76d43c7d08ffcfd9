// Cuts batches from the BI memory queue: the events' texts joined by ",", at most BatchSize UTF-16 bytes of
// event text unless the first event alone is larger.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Queue/RequestEventsQueueProvider.h"
#include "bianalytics/Settings/BiSettings.h"

namespace Orvalle::BiAnalytics {

// A batch is full exactly when another event waits in the memory queue that would not fit.
class RequestEventsBatchFactory {
 public:
  RequestEventsBatchFactory(std::shared_ptr<IDataContainer> dataContainer,
                            std::shared_ptr<BiSettings> settings,
                            std::shared_ptr<RequestEventsQueueProvider> requestEventsQueueProvider);

  // The partial batch extended by the events that fit.
  std::optional<std::string> AddToBatchNextEvents(EventsCountBucketIdMap& currentBatchedEventsCountInfo,
                                                  const std::string& nonFullBatch,
                                                  int nonFullBatchSizeInBytes, bool& isFullBatch,
                                                  int& batchSizeInBytes);
  void AddToBuilderNextPossibleEvents(EventsCountBucketIdMap& batchedEventsCount, bool& isFullBatch,
                                      int& batchSizeInBytes, int initialBatchSizeInBytes);
  // The builder's text, none when empty; the builder is emptied.
  std::optional<std::string> BuildBatch();
  std::optional<std::string> CreateNextEventsBatch(EventsCountBucketIdMap& currentBatchedEventsCountInfo,
                                                   bool& isFullBatch, int& batchSizeInBytes);

 private:
  bool TryGetNextEvent(RequestEventsQueueEventInfo& nextEvent, bool force, int batchSizeInBytes,
                       bool& isFullBatch);
  bool TryGetNextEventForce(RequestEventsQueueEventInfo& nextEvent);
  bool TryGetNextEventSoft(RequestEventsQueueEventInfo& nextEvent, int batchSizeInBytes, bool& isFullBatch);
  bool DataSizeInBytesHasReachedTheLimit(int sizeInBytes) const;
  static void IncreaseBatchSize(int& batchSizeInBytes, const RequestEventsQueueEventInfo& event);

  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<RequestEventsQueueProvider> _requestEventsQueueProvider;
  std::string _builder;
};

}  // namespace Orvalle::BiAnalytics
