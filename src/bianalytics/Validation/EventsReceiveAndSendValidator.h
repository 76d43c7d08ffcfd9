// A test aid: counts per event id how often an event was accepted and how often answered with 201, keeps the
// counts in the client's data, and reports the events still waiting and any duplicates.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bianalytics/Data/IDataContainer.h"

namespace Orvalle::BiAnalytics {

// Main thread only. Registering an event text without "main_data"."event_id" throws std::invalid_argument.
class EventsReceiveAndSendValidator {
 public:
  // Event id to count, in the order the ids were first seen.
  using EventCountMap = nlohmann::ordered_map<std::string, std::int32_t>;

  explicit EventsReceiveAndSendValidator(std::shared_ptr<IDataContainer> dataContainer);

  bool Enabled();
  void SetEnabled(bool value);
  void SetActive(bool value);

  const EventCountMap& ReceivedEventsIdMap();
  void SetReceivedEventsIdMap(EventCountMap map);
  const EventCountMap& SentEventsIdMap();
  void SetSentEventsIdMap(EventCountMap map);

  void RegisterEventReceive(std::string_view eventJson);
  void RegisterSuccessfulEventSending(std::string_view eventJson);
  // `eventsJsonBatch` is the bracketed batch text.
  void RegisterSuccessfulEventsSending(std::string_view eventsJsonBatch);

  std::string GetCurrentValidationInfo();

 private:
  EventCountMap& LoadedMap(std::optional<EventCountMap>& map, const char* key);
  void StoreMap(const EventCountMap& map, const char* key);
  void CountSent(const std::string& eventId);

  std::shared_ptr<IDataContainer> _dataContainer;
  std::optional<bool> _enabled;
  std::optional<EventCountMap> _receivedEventsIdMap;
  std::optional<EventCountMap> _sentEventsIdMap;
  std::map<std::string, bool> _eventsThatWaitingToBeSentAfterLastCheck;
};

}  // namespace Orvalle::BiAnalytics
