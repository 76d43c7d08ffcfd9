// The default configuration.
#include "bianalytics/Settings/BiConfig.h"

namespace Orvalle::BiAnalytics {

BiConfig BiConfig::GetDefault(const std::string& eventsServerAddress,
                              const std::string& lookupServiceAddress) {
  BiConfig config;
  config.SingleRequestUrl = eventsServerAddress + "/event";
  config.BatchRequestUrl = eventsServerAddress + "/events/";
  // BiSettings::IsSessionEnd compares this strictly with whole seconds, so a pause of 600 seconds
  // continues the session and 601 ends it.
  config.SessionTimeout = 600;
  config.LocationRequestUrl = lookupServiceAddress + "/api/v1/user-lookup";
  config.LocationRequestTimeout = 10;
  config.EventList =
      std::vector<std::string>{"ad_available",          "ad_loaded",   "ad_started",  "ad_finished",
                               "first_launch",          "new_session", "end_session", "currency_income",
                               "currency_outcome",      "shop_opened", "iap_started", "iap_purchase_failed",
                               "iap_purchase_completed"};
  config.EventMap = std::map<std::string, std::string>();
  config.EventsStorageTotalSize = 10485760;
  config.EventsBucketSize = 51200;
  config.EventsCacheSize = 102400;
  config.BatchSize = 51200;
  config.EventsSendingCountdown = 2;
  config.EventsSendingCooldown = 2;
  config.EventsSendingTimeout = 10;
  return config;
}

}  // namespace Orvalle::BiAnalytics
