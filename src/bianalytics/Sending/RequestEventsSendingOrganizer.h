// Sends each new BI event alone at once, its text parked in the send cache meanwhile, and the persistent
// queue's events in batches: one batch request at a time, a partial batch after a countdown, a cooldown after
// each.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bianalytics/Queue/RequestEventsQueueProvider.h"
#include "bianalytics/Requests/RequestAdapter.h"
#include "bianalytics/Sending/IRequestEventsSendingOrganizer.h"
#include "bianalytics/Sending/RequestEventsBatchFactory.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"
#include "bianalytics/Validation/EventsReceiveAndSendValidator.h"
#include "engine/CancellationToken.h"
#include "engine/Task.h"

namespace Orvalle::BiAnalytics {

// Main thread only. Routines still waiting when the organizer goes end without touching it.
class RequestEventsSendingOrganizer : public IRequestEventsSendingOrganizer {
 public:
  static constexpr int MillisecondsInSecond = 1000;
  // The longest cooldown after repeated answers worth repeating.
  static constexpr int LongestCooldownInSeconds = 300;

  // Creates the send cache.
  RequestEventsSendingOrganizer(std::shared_ptr<BiSettings> settings,
                                std::shared_ptr<RequestEventsQueueProvider> requestEventsQueueProvider,
                                std::shared_ptr<RequestEventsBatchFactory> eventsBatchFactory,
                                std::shared_ptr<RequestAdapter> requestAdapter,
                                std::shared_ptr<EventsReceiveAndSendValidator> eventsTestValidator,
                                std::shared_ptr<DataStorage::IInternalLogger> logger);

  void Initialize() override;
  // Fire and forget: the request runs while the caller goes on.
  void SendEvent(std::string eventJson) override;
  void TrySendEventsRequest();
  // Queues what an earlier run left in the send cache, then empties it.
  void RestoreEventsFromCache();

  // Whether a batch request or its cooldown runs.
  bool CurrentRequestAlreadyInProgress() const { return _eventsSendingTask; }
  // The cooldown after the last batch answer: doubled for each further answer worth repeating in a row.
  int CurrentCooldownInSeconds() const;

 private:
  engine::Task<void> SendEventRoutine(std::string eventJson, std::weak_ptr<int> alive);
  void ExpandCurrentBatch();
  void CreateBatch();
  void AddToCurrentBatchNextEvents();
  void DefineSendingStrategyAndSendRequest();
  void TryStartCountdownForNonFullBatchSending();
  void TryCancelCountdownForNonFullBatchSending();
  void SendRequest();
  engine::Task<void> SendRequestAsync(std::weak_ptr<int> alive);
  std::string GetClosedJsonBatch() const;
  void HandleRequestResult(const RequestResultInfo& result, const std::string& finalJsonBatchForm);
  void DeleteSuccessfullySentEvents();
  void ResetCurrentBatchInfo();
  bool CurrentBatchHasData() const { return _currentSendingBatch.has_value(); }
  engine::Task<void> DelayedActionCall(int delayInSeconds, std::function<void()> action,
                                       engine::CancellationToken cancellationToken, std::weak_ptr<int> alive);
  static engine::Task<void> CooldownTask(int delayInSeconds, engine::CancellationToken cancellationToken);

  std::recursive_mutex _lock;
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<RequestEventsQueueProvider> _requestEventsQueueProvider;
  std::shared_ptr<RequestEventsBatchFactory> _eventsBatchFactory;
  std::shared_ptr<RequestAdapter> _requestAdapter;
  std::shared_ptr<EventsReceiveAndSendValidator> _eventsTestValidator;
  std::shared_ptr<DataStorage::IInternalLogger> _logger;
  std::shared_ptr<DataStorage::TextFileStorage> _sendingCacheStorage;
  std::optional<std::string> _currentSendingBatch;
  EventsCountBucketIdMap _currentSendingBatchEventsCountBucketIdMap;
  int _currentSendingBatchSizeInBytes = 0;
  bool _isCurrentSendingBatchFull = false;
  engine::Task<void> _nonFullBatchSendingCountdownTask;
  std::optional<engine::CancellationTokenSource> _nonFullBatchSendingCountdownTCancellationToken;
  std::function<void()> _sendRequestAction;
  // Set while a batch request and its cooldown run.
  bool _eventsSendingTask = false;
  // Answers worth repeating in a row, which lengthen the cooldown.
  int _repeatedAnswers = 0;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Orvalle::BiAnalytics
