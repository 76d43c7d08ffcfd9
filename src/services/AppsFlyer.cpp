// Stand-in for the AppsFlyer client's in-app events and ad revenue reports.
#include "services/AppsFlyer.h"

#include "engine/Process.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

constexpr std::string_view kService = "appsflyer";

void Append(std::vector<CallArgument>& arguments, const AppsFlyer::Values& values) {
  for (const auto& [name, value] : values) {
    arguments.push_back({name, value});
  }
}

struct AppsFlyerIdState {
  std::string id;
};

}  // namespace

void AppsFlyer::SendEvent(std::string_view name, const Values& values) {
  std::vector<CallArgument> arguments{{"event", std::string(name)}};
  Append(arguments, values);
  ServiceCallLog::Instance().Record(kService, "sendEvent", std::move(arguments));
}

void AppsFlyer::LogAdRevenue(const AdRevenueData& data, const Values& additionalParameters) {
  std::vector<CallArgument> arguments{{"monetizationNetwork", data.MonetizationNetwork},
                                      {"mediationNetwork", data.MediationNetwork},
                                      {"currency", data.CurrencyIso4217Code},
                                      {"revenue", data.EventRevenue}};
  Append(arguments, additionalParameters);
  ServiceCallLog::Instance().Record(kService, "logAdRevenue", std::move(arguments));
}

std::string AppsFlyer::GetAppsFlyerId() {
  const std::string id = engine::Process::Current().State<AppsFlyerIdState>().id;
  ServiceCallLog::Instance().Record("appsflyer", "getAppsFlyerId", {{"id", id}});
  return id;
}

void AppsFlyer::SetAppsFlyerId(std::string_view id) {
  engine::Process::Current().State<AppsFlyerIdState>().id = std::string(id);
}

}  // namespace services
