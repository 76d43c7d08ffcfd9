// Decides for each event name whether it is sent and under which name: the allow-list, then the rename map.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

// Main thread only. Holds the configuration's own list and map (either may be absent), not copies.
class EventsFilter {
 public:
  EventsFilter(std::shared_ptr<BiSettings> settings,
               std::shared_ptr<DataStorage::IInternalLogger> internalLogger);

  void Update();
  // A listed name goes out as it is, else a mapped name under its mapped name; any other is logged and
  // dropped, `correctedName` then unset.
  bool IsNeedSendEvent(const std::string& eventName, std::optional<std::string>& correctedName);

 private:
  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  const std::optional<std::vector<std::string>>* _eventList = nullptr;
  const std::optional<std::map<std::string, std::string>>* _eventMap = nullptr;
};

}  // namespace Orvalle::BiAnalytics
