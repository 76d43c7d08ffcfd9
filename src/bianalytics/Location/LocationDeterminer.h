// Asks the lookup service which country the device is in, once per run: the answer is kept for the process.
#pragma once

#include <memory>
#include <string>

#include "bianalytics/Location/LocationInfo.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "engine/Task.h"

namespace Orvalle::BiAnalytics {

// Main thread only. No failure reaches the caller: a failed lookup yields the country known so far.
class LocationDeterminer {
 public:
  // Forgets any earlier answer of this run.
  explicit LocationDeterminer(std::shared_ptr<DataStorage::IInternalLogger> logger);

  engine::Task<std::string> DetermineUserLocation(std::string url, int timeout);

 private:
  engine::Task<std::string> GetUserLocation(std::string url, int timeout);
  // The country shared by every determiner of this run.
  static LocationInfo& SharedLocationInfo();

  std::shared_ptr<DataStorage::IInternalLogger> _logger;
};

}  // namespace Orvalle::BiAnalytics
