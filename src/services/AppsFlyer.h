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
};

}  // namespace services
