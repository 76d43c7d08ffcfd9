// The final form of a BI event.
#include "bianalytics/Sending/FinalEventFormHandler.h"

#include <cstdint>
#include <utility>

#include "bianalytics/Properties/BiEventVersionMapper.h"
#include "bianalytics/Properties/EventProperties.h"
#include "bianalytics/Records/EventJsonConverter.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::BiAnalytics {

// Assembles an event from the containers given at construction plus one built for that event, and
// can render it as JSON. ConvertToFinalEventForm refills the shared _cache under _lockObj, and
// ConvertToFinalEventJson wraps that call and the conversion to text in the same lock.
FinalEventFormHandler::FinalEventFormHandler(
    std::vector<std::shared_ptr<IPropertyContainer>> propertyContainers,
    std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _propertyContainers(std::move(propertyContainers)),
      _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")) {}

const BiDictionary& FinalEventFormHandler::ConvertToFinalEventForm(const std::string& eventName,
                                                                   std::optional<BiDictionary> eventData) {
  std::lock_guard lock(_lockObj);
  // Emptied first so that no entry of the previous event survives. The containers are then set in
  // their given order, with the event's own part last.
  _cache.Clear();
  for (const std::shared_ptr<IPropertyContainer>& container : _propertyContainers) {
    _cache.Set(container->Key(), container->Aggregate());
  }
  PropertyContainer eventContainer = GetEventContainer(eventName, std::move(eventData));
  _cache.Set(eventContainer.Key(), eventContainer.Aggregate());
  return _cache;
}

std::string FinalEventFormHandler::ConvertToFinalEventJson(const std::string& eventName,
                                                           std::optional<BiDictionary> eventData) {
  // ConvertToFinalEventForm locks again on the same thread, so the mutex has to be recursive; a
  // plain one could deadlock here.
  std::lock_guard lock(_lockObj);
  return EventJsonConverter::ConvertDataToJSon(ConvertToFinalEventForm(eventName, std::move(eventData)));
}

PropertyContainer FinalEventFormHandler::GetEventContainer(const std::string& eventName,
                                                           std::optional<BiDictionary> eventData) const {
  std::vector<std::shared_ptr<IProperty>> properties = {
      std::make_shared<EventNameProperty>(eventName),
      std::make_shared<EventDataProperty>(std::move(eventData))};
  std::int32_t version = 0;
  // The version is added only when the name is mapped to a number above 0; otherwise the event
  // carries no version property at all.
  if (BiEventVersionMapper::TryGetValue(eventName, version) && version > 0) {
    properties.push_back(std::make_shared<EventVersionProperty>(version));
  }
  return PropertyContainer("event_data", std::move(properties), _internalLogger);
}

}  // namespace Orvalle::BiAnalytics
