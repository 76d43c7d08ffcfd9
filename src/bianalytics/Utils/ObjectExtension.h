// Small helpers the client's parts share: a hidden object for a component, and the event ids of record
// texts.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace Orvalle::BiAnalytics {

class ObjectExtension {
 public:
  // A new object named after the component type, holding a new component of type T. The engine has no
  // hierarchy view to hide it from, so the name is all that marks it.
  template <class T>
  static T& CreateHiddenComponentObject(std::string_view typeName) {
    return engine::GameObject::Create(std::string(typeName)).AddComponent<T>();
  }

  // The text of "main_data"."event_id", or an empty text when the record does not parse or has none.
  static std::string GetEventIdFromEvent(std::string_view eventJson);
  // Texts are read as texts, never taken for a parsed JSON string.
  static std::string GetEventIdFromEvent(const std::string& eventJson) {
    return GetEventIdFromEvent(std::string_view(eventJson));
  }
  static std::string GetEventIdFromEvent(const char* eventJson) {
    return GetEventIdFromEvent(std::string_view(eventJson));
  }
  static std::string GetEventIdFromEvent(const nlohmann::ordered_json& event);
  // The ids of a JSON array of records, each followed by a line feed; a text that is not an array throws
  // std::invalid_argument.
  static std::string GetEventIdFromEventsArray(std::string_view eventsJson);
};

}  // namespace Orvalle::BiAnalytics
