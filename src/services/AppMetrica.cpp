// Stand-in for the AppMetrica client.
#include "services/AppMetrica.h"

#include "services/ServiceCallLog.h"

namespace services {
namespace {

constexpr std::string_view kService = "appmetrica";

}  // namespace

std::string_view AdTypeName(AppMetrica::AdType type) {
  switch (type) {
    case AppMetrica::AdType::Native:
      return "Native";
    case AppMetrica::AdType::Banner:
      return "Banner";
    case AppMetrica::AdType::Rewarded:
      return "Rewarded";
    case AppMetrica::AdType::Interstitial:
      return "Interstitial";
    case AppMetrica::AdType::Mrec:
      return "Mrec";
    case AppMetrica::AdType::Other:
      return "Other";
  }
  return "Other";
}

void AppMetrica::Activate(const Config& config) {
  ServiceCallLog::Instance().Record(kService, "Activate",
                                    {{"apiKey", config.ApiKey},
                                     {"crashReporting", config.CrashReporting},
                                     {"sessionTimeout", int64_t{config.SessionTimeout}},
                                     {"locationTracking", config.LocationTracking},
                                     {"logs", config.Logs},
                                     {"firstActivationAsUpdate", config.FirstActivationAsUpdate},
                                     {"dataSendingEnabled", config.DataSendingEnabled}});
}

void AppMetrica::SetUserProfileID(std::string_view id) {
  ServiceCallLog::Instance().Record(kService, "SetUserProfileID", {{"id", std::string(id)}});
}

void AppMetrica::ReportEvent(std::string_view name) {
  ServiceCallLog::Instance().Record(kService, "ReportEvent", {{"event", std::string(name)}});
}

void AppMetrica::ReportEvent(std::string_view name, std::string_view json) {
  ServiceCallLog::Instance().Record(kService, "ReportEvent", {{"event", std::string(name)}},
                                    std::string(json));
}

void AppMetrica::ReportUserProfile(const std::vector<std::pair<std::string, std::string>>& textAttributes) {
  std::vector<CallArgument> arguments;
  for (const auto& [name, value] : textAttributes) {
    arguments.push_back({name, value});
  }
  ServiceCallLog::Instance().Record(kService, "ReportUserProfile", std::move(arguments));
}

void AppMetrica::ReportAdRevenue(const AdRevenue& revenue) {
  ServiceCallLog::Instance().Record(kService, "ReportAdRevenue",
                                    {{"amount", revenue.AdRevenueAmount},
                                     {"currency", revenue.Currency},
                                     {"adNetwork", revenue.AdNetwork},
                                     {"adUnitId", revenue.AdUnitId},
                                     {"adPlacementName", revenue.AdPlacementName},
                                     {"adType", std::string(AdTypeName(revenue.Type))}});
}

void AppMetrica::ReportExternalAttribution(std::string_view source, std::string_view data) {
  ServiceCallLog::Instance().Record(kService, "ReportExternalAttribution", {{"source", std::string(source)}},
                                    std::string(data));
}

}  // namespace services
