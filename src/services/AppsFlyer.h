// Stand-in for the AppsFlyer client's in-app events and ad revenue reports, recorded in the service-call log.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class AppsFlyer {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  struct AdRevenueData {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string CurrencyIso4217Code;
    double EventRevenue = 0;
  };

  // "sendEvent": the argument "event" holds the name, the values follow in order.
  static void SendEvent(std::string_view name, const Values& values = {});
  // "logAdRevenue" {monetizationNetwork, mediationNetwork, currency, revenue}, then the additional values.
  static void LogAdRevenue(const AdRevenueData& data, const Values& additionalParameters);

  // The client's id of this install: empty until the client has started.
  static std::string GetAppsFlyerId();
  // What the id reads from now on (the client's start, or a test).
  static void SetAppsFlyerId(std::string_view id);
};

}  // namespace services
