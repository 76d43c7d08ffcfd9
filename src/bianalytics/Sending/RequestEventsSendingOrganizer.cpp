// The single and batch sides of the BI sending pipeline.
#include "bianalytics/Sending/RequestEventsSendingOrganizer.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "bianalytics/Sending/CacheBucketFactory.h"
#include "bianalytics/Sending/UnsendableEvents.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/CancellableDelay.h"

namespace Orvalle::BiAnalytics {

// Tries an event first as a request of its own and moves it to the persistent queue only on a
// connection error, which also wakes the batch side. TrySendEventsRequest fills the current batch,
// then sends it or leaves it to the countdown; SendRequestAsync handles the answer, waits out the
// cooldown and calls TrySendEventsRequest again, so the cycle feeds itself while there is
// something to batch. The batch text, count map, size and full flag describe one batch and are
// reset together. Coroutines hold a weak copy of _alive and check it after a wait before they
// touch members.
RequestEventsSendingOrganizer::RequestEventsSendingOrganizer(
    std::shared_ptr<BiSettings> settings,
    std::shared_ptr<RequestEventsQueueProvider> requestEventsQueueProvider,
    std::shared_ptr<RequestEventsBatchFactory> eventsBatchFactory,
    std::shared_ptr<RequestAdapter> requestAdapter,
    std::shared_ptr<EventsReceiveAndSendValidator> eventsTestValidator,
    std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _requestEventsQueueProvider(
          DataStorage::Required(std::move(requestEventsQueueProvider), "requestEventsQueueProvider")),
      _eventsBatchFactory(DataStorage::Required(std::move(eventsBatchFactory), "eventsBatchFactory")),
      _requestAdapter(DataStorage::Required(std::move(requestAdapter), "requestAdapter")),
      _eventsTestValidator(DataStorage::Required(std::move(eventsTestValidator), "eventsTestValidator")),
      _logger(DataStorage::Required(std::move(logger), "logger")),
      _sendingCacheStorage(CacheBucketFactory().CreateTemporaryBucket(_logger)),
      _sendRequestAction([this] { SendRequest(); }) {}

// The restored events must be in the queue before the first batch is built from it, hence the
// restore before the try. The queue itself has to be loaded by then, which
// RequestService::Initialize sees to.
void RequestEventsSendingOrganizer::Initialize() {
  ResetCurrentBatchInfo();
  RestoreEventsFromCache();
  TrySendEventsRequest();
}

void RequestEventsSendingOrganizer::SendEvent(std::string eventJson) {
  SendEventRoutine(std::move(eventJson), _alive);
}

// Takes the text by value because the coroutine outlives the call to SendEvent; a reference would
// dangle after the first suspension.
engine::Task<void> RequestEventsSendingOrganizer::SendEventRoutine(std::string eventJson,
                                                                   std::weak_ptr<int> alive) {
  try {
    // Written before the request, so that a run ending while the answer is awaited leaves the text
    // for RestoreEventsFromCache.
    _sendingCacheStorage->StreamAddLineAndSave(eventJson);
    const RequestResultInfo result = co_await _requestAdapter->SendEventJson(eventJson);
    if (alive.expired()) {
      co_return;
    }
    switch (result.StatusCode) {
      case RequestStatusCode::Success:
        _eventsTestValidator->RegisterSuccessfulEventSending(eventJson);
        _sendingCacheStorage->StreamDeleteLine(eventJson);
        break;
      case RequestStatusCode::ConnectionError:
        // Queued before the cache line is deleted: a run ending between the two steps leaves the
        // event in both places, not in neither.
        _requestEventsQueueProvider->AddEvent(eventJson);
        _sendingCacheStorage->StreamDeleteLine(eventJson);
        TrySendEventsRequest();
        break;
      case RequestStatusCode::UndefinedException:
        // This answer is not worth repeating, so the event leaves the cache without entering the
        // queue.
        _sendingCacheStorage->StreamDeleteLine(eventJson);
        break;
    }
  } catch (...) {
    // The line may stay in the send cache; the next start queues it.
    if (!alive.expired()) {
      _logger->LogException(std::current_exception());
    }
  }
}

void RequestEventsSendingOrganizer::RestoreEventsFromCache() {
  std::vector<std::string> lines;
  try {
    lines = _sendingCacheStorage->StreamReadAllLines();
  } catch (...) {
    _logger->LogException(std::current_exception());
    try {
      lines = _sendingCacheStorage->StreamReadAllLinesBackup();
    } catch (...) {
      _logger->LogException(std::current_exception());
    }
  }
  // Queued before the cache is emptied, so that a run ending in between sends them twice rather than never.
  for (const std::string& line : lines) {
    if (line.empty()) {
      continue;
    }
    if (UnsendableEvents::IsSendable(line)) {
      _requestEventsQueueProvider->AddEvent(line);
    } else {
      UnsendableEvents::Keep(line, *_logger);
    }
  }
  _sendingCacheStorage->StreamDeleteAllLines();
}

// Does nothing while a request or cooldown runs, which keeps the batch and its count map unchanged
// until the answer is handled. The lock is recursive, so that a SendRequestAsync reaching its
// closing call without suspending can enter again on the same thread.
void RequestEventsSendingOrganizer::TrySendEventsRequest() {
  std::lock_guard lock(_lock);
  if (CurrentRequestAlreadyInProgress()) {
    return;
  }
  // A full batch kept after a connection error is sent again as it is; a partial one first takes
  // in what was queued meanwhile.
  if (!_isCurrentSendingBatchFull) {
    ExpandCurrentBatch();
  }
  DefineSendingStrategyAndSendRequest();
}

void RequestEventsSendingOrganizer::ExpandCurrentBatch() {
  if (!_currentSendingBatch) {
    CreateBatch();
  } else {
    AddToCurrentBatchNextEvents();
  }
}

void RequestEventsSendingOrganizer::CreateBatch() {
  _eventsBatchFactory->AddToBuilderNextPossibleEvents(_currentSendingBatchEventsCountBucketIdMap,
                                                      _isCurrentSendingBatchFull,
                                                      _currentSendingBatchSizeInBytes, 0);
  _currentSendingBatch = _eventsBatchFactory->BuildBatch();
}

void RequestEventsSendingOrganizer::AddToCurrentBatchNextEvents() {
  _currentSendingBatch = _eventsBatchFactory->AddToBatchNextEvents(
      _currentSendingBatchEventsCountBucketIdMap, *_currentSendingBatch, _currentSendingBatchSizeInBytes,
      _isCurrentSendingBatchFull, _currentSendingBatchSizeInBytes);
}

void RequestEventsSendingOrganizer::DefineSendingStrategyAndSendRequest() {
  // With no batch text there is neither a request nor a countdown; the next call tries to fill the
  // batch again.
  if (!_currentSendingBatch || _currentSendingBatch->empty()) {
    return;
  }
  if (_isCurrentSendingBatchFull) {
    TryCancelCountdownForNonFullBatchSending();
    SendRequest();
  } else {
    TryStartCountdownForNonFullBatchSending();
  }
}

void RequestEventsSendingOrganizer::TryStartCountdownForNonFullBatchSending() {
  // A running countdown is left alone, so events that keep arriving cannot push the sending back;
  // they join the batch it will send.
  if (_nonFullBatchSendingCountdownTask.IsValid() && !_nonFullBatchSendingCountdownTask.IsCompleted()) {
    return;
  }
  // Each countdown gets its own source, so that a cancel meant for an earlier one does not reach
  // it.
  _nonFullBatchSendingCountdownTCancellationToken.emplace();
  _nonFullBatchSendingCountdownTask =
      DelayedActionCall(_settings->Config.EventsSendingCountdown, _sendRequestAction,
                        _nonFullBatchSendingCountdownTCancellationToken->Token(), _alive);
}

void RequestEventsSendingOrganizer::TryCancelCountdownForNonFullBatchSending() {
  if (_nonFullBatchSendingCountdownTask.IsValid() &&
      !_nonFullBatchSendingCountdownTask.IsCompletedSuccessfully() &&
      _nonFullBatchSendingCountdownTCancellationToken) {
    _nonFullBatchSendingCountdownTCancellationToken->Cancel();
  }
}

void RequestEventsSendingOrganizer::SendRequest() {
  // Set before the coroutine starts, so that a TrySendEventsRequest arriving from here on finds
  // the request in progress.
  _eventsSendingTask = true;
  SendRequestAsync(_alive);
}

engine::Task<void> RequestEventsSendingOrganizer::SendRequestAsync(std::weak_ptr<int> alive) {
  bool failed = false;
  try {
    const std::string finalJsonBatchForm = GetClosedJsonBatch();
    const RequestResultInfo result = co_await _requestAdapter->SendEventsBatch(finalJsonBatchForm);
    if (alive.expired()) {
      co_return;
    }
    HandleRequestResult(result, finalJsonBatchForm);
    // Comes after HandleRequestResult, because the length of the cooldown depends on the
    // _repeatedAnswers it has just updated.
    co_await CooldownTask(CurrentCooldownInSeconds(), engine::CancellationToken());
  } catch (...) {
    failed = true;
    if (!alive.expired()) {
      _logger->LogException(std::current_exception());
    }
  }
  if (alive.expired()) {
    co_return;
  }
  // Cleared whatever happened, so that one failed cycle does not stop the batches for the rest of the run.
  _eventsSendingTask = false;
  // After an exception the cooldown may have been skipped, so the cycle does not restart itself at
  // once; the next event that meets a connection error calls TrySendEventsRequest again.
  if (!failed) {
    TrySendEventsRequest();
  }
}

std::string RequestEventsSendingOrganizer::GetClosedJsonBatch() const {
  return "[" + _currentSendingBatch.value_or("") + "]";
}

void RequestEventsSendingOrganizer::HandleRequestResult(const RequestResultInfo& result,
                                                        const std::string& finalJsonBatchForm) {
  // The batch, its counts and the queued events all stay, so the next cycle repeats them.
  if (result.StatusCode == RequestStatusCode::ConnectionError) {
    ++_repeatedAnswers;
    return;
  }
  _repeatedAnswers = 0;
  // Deletion reads the count map that the reset clears, so the order of these two calls matters.
  DeleteSuccessfullySentEvents();
  ResetCurrentBatchInfo();
  if (result.StatusCode == RequestStatusCode::Success) {
    _eventsTestValidator->RegisterSuccessfulEventsSending(finalJsonBatchForm);
  }
}

int RequestEventsSendingOrganizer::CurrentCooldownInSeconds() const {
  // A server that keeps failing is asked less and less often, from the configured cooldown up to the longest.
  int seconds = std::max(0, _settings->Config.EventsSendingCooldown);
  // With a configured cooldown of 10, the first failure in a row still gives 10, the second 20,
  // the third 40 and the sixth 300 instead of 320. A configured value of 300 or more skips the
  // loop and is returned unchanged.
  for (int i = 1; i < _repeatedAnswers && seconds < LongestCooldownInSeconds; ++i) {
    seconds = std::min(LongestCooldownInSeconds, seconds * 2);
  }
  return seconds;
}

// Runs for every answer except a connection error, so a batch answered with UndefinedException
// leaves the queue too.
void RequestEventsSendingOrganizer::DeleteSuccessfullySentEvents() {
  _requestEventsQueueProvider->DeleteLastEvents(_currentSendingBatchEventsCountBucketIdMap);
}

void RequestEventsSendingOrganizer::ResetCurrentBatchInfo() {
  _currentSendingBatch.reset();
  _currentSendingBatchEventsCountBucketIdMap.clear();
  _currentSendingBatchSizeInBytes = 0;
  _isCurrentSendingBatchFull = false;
}

engine::Task<void> RequestEventsSendingOrganizer::DelayedActionCall(
    int delayInSeconds, std::function<void()> action, engine::CancellationToken cancellationToken,
    std::weak_ptr<int> alive) {
  // Awaited on its own line: g++ 12 loses a co_await inside a short-circuit condition.
  const bool passed =
      co_await engine::DelayMilliseconds(delayInSeconds * MillisecondsInSecond, cancellationToken);
  // The action captures the organizer by plain pointer, so it may run only while _alive still
  // exists; a cancelled delay ends here as well.
  if (!passed || alive.expired()) {
    co_return;
  }
  action();
}

// Static and free of members, so it can finish its wait after the organizer is gone;
// SendRequestAsync checks _alive afterwards.
engine::Task<void> RequestEventsSendingOrganizer::CooldownTask(int delayInSeconds,
                                                               engine::CancellationToken cancellationToken) {
  co_await engine::DelayMilliseconds(delayInSeconds * MillisecondsInSecond, cancellationToken);
}

}  // namespace Orvalle::BiAnalytics
