// The accepted and sent counts and their report.
#include "bianalytics/Validation/EventsReceiveAndSendValidator.h"

#include <stdexcept>
#include <utility>

#include "bianalytics/Data/BiSavedKeys.h"
#include "bianalytics/Properties/BiKeys.h"
#include "bianalytics/Records/EventJsonConverter.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"

namespace Orvalle::BiAnalytics {
namespace {

// Keeps two stored maps from event id to count, one for accepted and one for sent events, and
// compares them in a text report. A map is read from the data container at first use, then held in
// memory and written back whole. While the stored switch is off, registering does nothing and the
// report says so. A third map, held in memory alone, remembers the ids that reports listed as
// waiting and whether they have been sent since, so the next report can tell the progress.
std::string EventIdOf(const nlohmann::ordered_json& event) {
  if (event.is_object()) {
    const auto system = event.find(BiContainerKeys::System);
    if (system != event.end() && system->is_object()) {
      const auto id = system->find(BiInternalKeys::EventId);
      if (id != system->end()) {
        // An id that is not a string counts under its JSON text, so the number 42 becomes "42".
        return id->is_string() ? id->get<std::string>() : id->dump();
      }
    }
  }
  throw std::invalid_argument("The event has no \"main_data\".\"event_id\"");
}

nlohmann::ordered_json Parsed(std::string_view json) {
  return nlohmann::ordered_json::parse(json);
}

std::string ValueText(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

EventsReceiveAndSendValidator::EventsReceiveAndSendValidator(std::shared_ptr<IDataContainer> dataContainer)
    : _dataContainer(DataStorage::Required(std::move(dataContainer), "dataContainer")) {}

bool EventsReceiveAndSendValidator::Enabled() {
  // The stored switch is read once and then cached; a missing entry reads as off.
  if (!_enabled) {
    _enabled = _dataContainer->GetBool(BiSavedKeys::TestValidatorEnabled, false);
  }
  return *_enabled;
}

void EventsReceiveAndSendValidator::SetEnabled(bool value) {
  _enabled = value;
  _dataContainer->SetBool(BiSavedKeys::TestValidatorEnabled, value);
  _dataContainer->Save();
}

void EventsReceiveAndSendValidator::SetActive(bool value) {
  SetEnabled(value);
}

const EventsReceiveAndSendValidator::EventCountMap& EventsReceiveAndSendValidator::ReceivedEventsIdMap() {
  return LoadedMap(_receivedEventsIdMap, BiSavedKeys::TestValidatorReceivedEventsIdMap);
}

void EventsReceiveAndSendValidator::SetReceivedEventsIdMap(EventCountMap map) {
  // Replaces the counts in memory and in the container together, without merging. The waiting ids
  // of the last report stay as they are.
  _receivedEventsIdMap = std::move(map);
  StoreMap(*_receivedEventsIdMap, BiSavedKeys::TestValidatorReceivedEventsIdMap);
}

const EventsReceiveAndSendValidator::EventCountMap& EventsReceiveAndSendValidator::SentEventsIdMap() {
  return LoadedMap(_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
}

void EventsReceiveAndSendValidator::SetSentEventsIdMap(EventCountMap map) {
  _sentEventsIdMap = std::move(map);
  StoreMap(*_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
}

EventsReceiveAndSendValidator::EventCountMap& EventsReceiveAndSendValidator::LoadedMap(
    std::optional<EventCountMap>& map, const char* key) {
  if (map) {
    return *map;
  }
  // Filled before reading, so that the map exists on whichever path the function leaves.
  map.emplace();
  const std::string text = _dataContainer->GetString(key, "").value_or("");
  if (text.empty()) {
    // With nothing stored yet, an empty map is written out at once.
    StoreMap(*map, key);
    return *map;
  }
  try {
    const nlohmann::ordered_json stored = Parsed(text);
    if (!stored.is_object()) {
      throw std::invalid_argument("not a JSON object");
    }
    for (const auto& [id, count] : stored.items()) {
      // A count may be stored as a number or as a string: 3 and "3" both read as 3, while 2.5
      // makes the whole text unreadable.
      const std::optional<std::int32_t> number = DataStorage::TryParseInt32(ValueText(count));
      if (!number) {
        throw std::invalid_argument("a count is not an integer");
      }
      (*map)[id] = *number;
    }
  } catch (const std::exception&) {
    // Counts that do not read are kept aside rather than lost, and counting starts again.
    map->clear();
    // The raw text must be copied to the second key before StoreMap overwrites the first one with
    // an empty map. The clear above drops the pairs read before the bad one.
    _dataContainer->SetString(std::string(key) + "_unreadable", text);
    StoreMap(*map, key);
  }
  return *map;
}

void EventsReceiveAndSendValidator::StoreMap(const EventCountMap& map, const char* key) {
  BiDictionary counts;
  for (const auto& [id, count] : map) {
    counts.Set(id, count);
  }
  // The whole map is serialised and saved for a single changed count, so callers with several
  // changes make them first and store once.
  _dataContainer->SetString(key, EventJsonConverter::ConvertDataToJSon(BiValue(std::move(counts))));
  _dataContainer->Save();
}

void EventsReceiveAndSendValidator::RegisterEventReceive(std::string_view eventJson) {
  // Tested before parsing, so a malformed text throws only while the validator is on.
  if (!Enabled()) {
    return;
  }
  // The id is taken before the map is touched, so an event that throws here leaves the counts
  // unchanged.
  const std::string id = EventIdOf(Parsed(eventJson));
  EventCountMap& received = LoadedMap(_receivedEventsIdMap, BiSavedKeys::TestValidatorReceivedEventsIdMap);
  // A new id starts at 0 and becomes 1; a second acceptance makes it 2, which the report calls a
  // duplicate.
  ++received[id];
  StoreMap(received, BiSavedKeys::TestValidatorReceivedEventsIdMap);
}

void EventsReceiveAndSendValidator::CountSent(const std::string& eventId) {
  // Changes memory only; the caller stores the map afterwards, which lets a batch be written once.
  EventCountMap& sent = LoadedMap(_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
  ++sent[eventId];
  // Only ids that a report listed as waiting are marked; other ids are merely counted.
  const auto waiting = _eventsThatWaitingToBeSentAfterLastCheck.find(eventId);
  if (waiting != _eventsThatWaitingToBeSentAfterLastCheck.end()) {
    waiting->second = true;
  }
}

void EventsReceiveAndSendValidator::RegisterSuccessfulEventSending(std::string_view eventJson) {
  if (!Enabled()) {
    return;
  }
  // CountSent loads the map, which the dereference below relies on.
  CountSent(EventIdOf(Parsed(eventJson)));
  StoreMap(*_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
}

void EventsReceiveAndSendValidator::RegisterSuccessfulEventsSending(std::string_view eventsJsonBatch) {
  if (!Enabled()) {
    return;
  }
  const nlohmann::ordered_json events = Parsed(eventsJsonBatch);
  if (!events.is_array()) {
    throw std::invalid_argument("The batch is not a JSON array");
  }
  // Loaded ahead of the loop because an empty batch calls CountSent not once, yet the map is still
  // dereferenced below.
  LoadedMap(_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
  for (const nlohmann::ordered_json& event : events) {
    CountSent(EventIdOf(event));
  }
  StoreMap(*_sentEventsIdMap, BiSavedKeys::TestValidatorSentEventsIdMap);
}

std::string EventsReceiveAndSendValidator::GetCurrentValidationInfo() {
  if (!Enabled()) {
    return "Cannot get events validation info: BI events validator is disabled.";
  }
  std::string text;
  std::map<std::string, bool>& waiting = _eventsThatWaitingToBeSentAfterLastCheck;
  std::int32_t sentSinceCheck = 0;
  // The progress since the last report is worked out first, before the loop below adds newly
  // waiting ids.
  for (const auto& [id, sent] : waiting) {
    sentSinceCheck += sent ? 1 : 0;
  }
  if (!waiting.empty() && sentSinceCheck > 0) {
    text += "After the last check, " + std::to_string(sentSinceCheck) +
            " events were successfully sent from the events waiting to be sent.\n\n";
    // Sent ids are dropped so that the next report does not count them again; unsent ones stay.
    // With 5 waiting and 2 sent, the text says 2 and 3 remain.
    std::erase_if(waiting, [](const auto& entry) { return entry.second; });
  }
  const EventCountMap& received = ReceivedEventsIdMap();
  const EventCountMap& sentMap = SentEventsIdMap();
  std::int32_t number = 0;
  for (const auto& [id, count] : received) {
    // An id accepted once and absent from the sent map is waiting. One accepted twice or more gets
    // the duplicate line instead, whether sent or not.
    if (count == 1 && sentMap.find(id) == sentMap.end()) {
      text += std::to_string(++number) + ". Waits for sending: " + id + "\n";
      // An id still waiting from an earlier report keeps its entry.
      waiting.try_emplace(id, false);
    } else if (count >= 2) {
      text += "!! Received " + std::to_string(count) + " duplicates for sending: " + id + "\n";
    }
  }
  for (const auto& [id, count] : sentMap) {
    // Checked apart from the accepted counts, so an id accepted once but sent twice is still
    // reported.
    if (count >= 2) {
      text += "!! Has sent to server " + std::to_string(count) + " duplicates: " + id + "\n";
    }
  }
  // The progress sentence alone is enough to take this branch, even when nothing waits any more.
  if (!text.empty()) {
    return "Events validation info:\n\n" + text;
  }
  return "Events validation info: Currently, all events accepted into BI have been sent to the server.";
}

}  // namespace Orvalle::BiAnalytics
