// The version table.
#include "bianalytics/Properties/BiEventVersionMapper.h"

namespace Orvalle::BiAnalytics {

// Finds an event's record version by exact, case-sensitive name in a table that is built on first
// use and kept for the rest of the program.
const std::map<std::string, std::int32_t>& BiEventVersionMapper::VersionMap() {
  static const std::map<std::string, std::int32_t> map = {
      {"ad_available", 0},
      {"ad_loaded", 1},
      {"ad_started", 1},
      {"ad_finished", 1},
      {"ad_freezed", 0},
      {"screen_changed", 0},
      {"currency_income", 1},
      {"currency_outcome", 1},
      {"shop_opened", 0},
      {"iap_started", 0},
      {"iap_purchase_completed", 0},
      {"iap_purchase_failed", 0},
  };
  return map;
}

bool BiEventVersionMapper::TryGetValue(const std::string& eventName, std::int32_t& version) {
  const auto found = VersionMap().find(eventName);
  if (found == VersionMap().end()) {
    // An unlisted name also yields 0, so it leaves the same number as "shop_opened"; only the
    // returned flag tells the two apart.
    version = 0;
    return false;
  }
  version = found->second;
  return true;
}

}  // namespace Orvalle::BiAnalytics
