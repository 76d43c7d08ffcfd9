// Builds an event's final three-part form: "main_data" (system properties), "state" (user properties) and
// "event_data" (the name, the payload and the version).
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bianalytics/Properties/IPropertyContainer.h"
#include "bianalytics/Properties/PropertyContainer.h"
#include "bianalytics/Records/BiValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

class FinalEventFormHandler {
 public:
  FinalEventFormHandler(std::vector<std::shared_ptr<IPropertyContainer>> propertyContainers,
                        std::shared_ptr<DataStorage::IInternalLogger> internalLogger);

  // The same dictionary for every event, refilled each time: turn it into text before the next call.
  const BiDictionary& ConvertToFinalEventForm(const std::string& eventName,
                                              std::optional<BiDictionary> eventData);
  // The final form's text, made before the lock is released, so that callers on other threads cannot see
  // another event's form.
  std::string ConvertToFinalEventJson(const std::string& eventName, std::optional<BiDictionary> eventData);
  PropertyContainer GetEventContainer(const std::string& eventName,
                                      std::optional<BiDictionary> eventData) const;

 private:
  std::vector<std::shared_ptr<IPropertyContainer>> _propertyContainers;
  BiDictionary _cache;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  std::recursive_mutex _lockObj;
};

}  // namespace Orvalle::BiAnalytics
