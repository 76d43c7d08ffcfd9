// The event-id readers.
#include "bianalytics/Utils/ObjectExtension.h"

#include <stdexcept>

#include "bianalytics/Properties/BiKeys.h"

namespace Orvalle::BiAnalytics {

// Pulls event ids out of record texts, the text and array readers both relying on the overload for
// a parsed record. A record without an id yields an empty text, and only a text that is not an
// array throws.
std::string ObjectExtension::GetEventIdFromEvent(std::string_view eventJson) {
  const nlohmann::ordered_json event = nlohmann::ordered_json::parse(eventJson, nullptr, false);
  return event.is_discarded() ? std::string() : GetEventIdFromEvent(event);
}

std::string ObjectExtension::GetEventIdFromEvent(const nlohmann::ordered_json& event) {
  if (!event.is_object()) {
    return {};
  }
  const auto system = event.find(BiContainerKeys::System);
  if (system == event.end() || !system->is_object()) {
    return {};
  }
  const auto id = system->find(BiInternalKeys::EventId);
  if (id == system->end()) {
    return {};
  }
  // An id that is not a text is returned as its JSON form, so 42 becomes "42".
  return id->is_string() ? id->get<std::string>() : id->dump();
}

std::string ObjectExtension::GetEventIdFromEventsArray(std::string_view eventsJson) {
  const nlohmann::ordered_json events = nlohmann::ordered_json::parse(eventsJson, nullptr, false);
  if (!events.is_array()) {
    throw std::invalid_argument("The events text is not a JSON array");
  }
  std::string ids;
  for (const nlohmann::ordered_json& event : events) {
    // A record without an id still adds its line feed, so line positions match array positions.
    ids += GetEventIdFromEvent(event) + "\n";
  }
  return ids;
}

}  // namespace Orvalle::BiAnalytics
