// The BI sending pipeline's entry.
#include "bianalytics/Sending/RequestService.h"

#include <utility>

#include "bianalytics/Queue/RequestEventsQueueStorage.h"
#include "bianalytics/Requests/RequestAdapter.h"
#include "bianalytics/Sending/RequestEventsBatchFactory.h"
#include "bianalytics/Sending/RequestEventsSendingOrganizer.h"
#include "bianalytics/Sending/UnsendableEvents.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StringsBucketsStreamFileProviderBackuped.h"

namespace Orvalle::BiAnalytics {

using DataStorage::LogTag;

// Builds the sending pipeline and decides which events enter it. SendEvent filters a name, has the
// final text formed and passes it on; SendEventCached takes a text formed earlier and checks it
// instead. Both end in SendEventInternal, which hands the text to the organizer and reports it to
// the validator. Initialize has to run first, so that the queue is loaded before events can fall
// back to it.
RequestService::RequestService(std::shared_ptr<IDataContainer> dataContainer,
                               std::shared_ptr<BiSettings> settings,
                               std::shared_ptr<FinalEventFormHandler> finalEventFormHandler,
                               std::shared_ptr<EventsReceiveAndSendValidator> eventsTestValidator,
                               std::shared_ptr<DataStorage::IInternalLogger> internalLogger,
                               std::shared_ptr<EventsFilter> eventsFilter)
    : _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")),
      _eventsFilter(DataStorage::Required(std::move(eventsFilter), "eventsFilter")),
      _eventHandler(DataStorage::Required(std::move(finalEventFormHandler), "finalEventFormHandler")),
      _eventsTestValidator(DataStorage::Required(std::move(eventsTestValidator), "eventsTestValidator")) {
  auto buckets = std::make_shared<DataStorage::StringsBucketsStreamFileProviderBackuped>(
      BiSettings::FilePath::EventsStorageFolderPath().string(),
      BiSettings::FilePath::BiModuleTempFolderPath().string(),
      BiSettings::FilePath::EventsStorageBackupFolderPath().string(), _internalLogger);
  auto storage = std::make_shared<RequestEventsQueueStorage>(settings, buckets, _internalLogger);
  // The batch factory and the organizer share this one provider: batches are built from the same
  // queue that the organizer adds to and deletes from.
  _requestEventsQueueProvider = std::make_shared<RequestEventsQueueProvider>(settings, storage);
  auto batchFactory = std::make_shared<RequestEventsBatchFactory>(std::move(dataContainer), settings,
                                                                  _requestEventsQueueProvider);
  auto adapter = std::make_shared<RequestAdapter>(settings, _internalLogger);
  // The settings are moved only here, at their last use; the objects built above received copies
  // of the pointer.
  _eventsSendingOrganizer = std::make_shared<RequestEventsSendingOrganizer>(
      std::move(settings), _requestEventsQueueProvider, std::move(batchFactory), std::move(adapter),
      _eventsTestValidator, _internalLogger);
}

void RequestService::Initialize() {
  // The organizer's own Initialize adds restored events to this queue and may build a batch from
  // it at once, so the queue is loaded first.
  _requestEventsQueueProvider->Initialize();
  _eventsSendingOrganizer->Initialize();
}

void RequestService::SendEvent(const std::string& eventName, std::optional<BiDictionary> eventData) {
  std::optional<std::string> finalName;
  if (!_eventsFilter->IsNeedSendEvent(eventName, finalName)) {
    return;
  }
  // The filter may supply another name through finalName; without one the event keeps the name it
  // came with. The log line below shows the caller's name either way.
  const std::string eventJson = HandleEventAndGetJson(finalName.value_or(eventName), std::move(eventData));
  if (eventJson.empty()) {
    return;
  }
  LogAboutSendingEvent(eventName);
  SendEventInternal(eventJson);
}

void RequestService::SendEventCached(const std::string& eventName,
                                     const std::optional<std::string>& eventJson) {
  if (!eventJson || eventJson->empty()) {
    return;
  }
  std::optional<std::string> finalName;
  // Only the yes or no counts here: the text is already formed, so a name put into finalName is
  // not used.
  if (!_eventsFilter->IsNeedSendEvent(eventName, finalName)) {
    return;
  }
  // A stored text may be damaged or incomplete, so it is checked before it can reach the send
  // cache or the queue. SendEvent has no such step, as its text has just been formed by the
  // handler.
  if (!UnsendableEvents::IsSendable(*eventJson)) {
    UnsendableEvents::Keep(*eventJson, *_internalLogger);
    return;
  }
  LogAboutSendingEventData(*eventJson);
  SendEventInternal(*eventJson);
}

std::string RequestService::HandleEventAndGetJson(const std::string& eventName,
                                                  std::optional<BiDictionary> eventData) {
  return _eventHandler->ConvertToFinalEventJson(eventName, std::move(eventData));
}

// The validator learns here that an event was received; the organizer reports the successful
// sending to the same validator later.
void RequestService::SendEventInternal(const std::string& eventJson) {
  _eventsSendingOrganizer->SendEvent(eventJson);
  _eventsTestValidator->RegisterEventReceive(eventJson);
}

void RequestService::LogAboutSendingEvent(const std::string& eventName) {
  _internalLogger->Log(LogTag::Event, "Sending event '" + eventName + "'");
}

void RequestService::LogAboutSendingEventData(const std::string& eventJson) {
  _internalLogger->Log(LogTag::Event, "Sending event data:\n" + eventJson);
}

}  // namespace Orvalle::BiAnalytics
