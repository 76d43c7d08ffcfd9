// The entry of the BI sending pipeline: filters an event's name, builds its final form and its one-line
// text, and hands that to the sending organizer; builds the pipeline under it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Events/EventsFilter.h"
#include "bianalytics/Queue/RequestEventsQueueProvider.h"
#include "bianalytics/Records/BiValue.h"
#include "bianalytics/Sending/FinalEventFormHandler.h"
#include "bianalytics/Sending/IRequestEventsSendingOrganizer.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Validation/EventsReceiveAndSendValidator.h"

namespace Orvalle::BiAnalytics {

// Main thread only.
class RequestService {
 public:
  // Builds the queue, the batch factory, the adapter and the organizer; only the organizer's send cache
  // touches the disk.
  RequestService(std::shared_ptr<IDataContainer> dataContainer, std::shared_ptr<BiSettings> settings,
                 std::shared_ptr<FinalEventFormHandler> finalEventFormHandler,
                 std::shared_ptr<EventsReceiveAndSendValidator> eventsTestValidator,
                 std::shared_ptr<DataStorage::IInternalLogger> internalLogger,
                 std::shared_ptr<EventsFilter> eventsFilter);

  // Loads the persistent queue, then restores the send cache and tries a batch.
  void Initialize();
  void SendEvent(const std::string& eventName, std::optional<BiDictionary> eventData);
  // An event already in its text form, sent as it is stored; a text that is no event is kept aside.
  void SendEventCached(const std::string& eventName, const std::optional<std::string>& eventJson);

 private:
  std::string HandleEventAndGetJson(const std::string& eventName, std::optional<BiDictionary> eventData);
  void SendEventInternal(const std::string& eventJson);
  void LogAboutSendingEvent(const std::string& eventName);
  void LogAboutSendingEventData(const std::string& eventJson);

  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  std::shared_ptr<EventsFilter> _eventsFilter;
  std::shared_ptr<FinalEventFormHandler> _eventHandler;
  std::shared_ptr<EventsReceiveAndSendValidator> _eventsTestValidator;
  std::shared_ptr<RequestEventsQueueProvider> _requestEventsQueueProvider;
  std::shared_ptr<IRequestEventsSendingOrganizer> _eventsSendingOrganizer;
};

}  // namespace Orvalle::BiAnalytics
