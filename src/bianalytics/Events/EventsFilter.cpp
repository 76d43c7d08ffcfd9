// The event filter over the configuration's allow-list and rename map.
#include "bianalytics/Events/EventsFilter.h"

#include <algorithm>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Answers whether an event may go out and under which name, reading the shared settings through
// two pointers. The constructor calls Update because those pointers start as null and
// IsNeedSendEvent dereferences them unchecked.
EventsFilter::EventsFilter(std::shared_ptr<BiSettings> settings,
                           std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")) {
  Update();
}

void EventsFilter::Update() {
  _eventList = &_settings->Config.EventList;
  _eventMap = &_settings->Config.EventMap;
}

bool EventsFilter::IsNeedSendEvent(const std::string& eventName, std::optional<std::string>& correctedName) {
  // The name is set before the lookups so that an allow-list hit returns it unchanged. A name in
  // both the list and the map is therefore not renamed.
  correctedName = eventName;
  const auto& list = *_eventList;
  if (list && std::find(list->begin(), list->end(), eventName) != list->end()) {
    return true;
  }
  const auto& map = *_eventMap;
  if (map) {
    if (auto mapped = map->find(eventName); mapped != map->end()) {
      correctedName = mapped->second;
      return true;
    }
  }
  _internalLogger->Log(DataStorage::LogTag::System, "Event " + eventName + " was rejected by filters");
  correctedName.reset();
  return false;
}

}  // namespace Orvalle::BiAnalytics
