// Stand-in for the AppMetrica client: activation, profile id, events with their JSON text, user profile
// attributes, ad revenue and external attribution, each recorded in the service-call log.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class AppMetrica {
 public:
  struct Config {
    std::string ApiKey;
    bool CrashReporting = false;
    int SessionTimeout = 10;  // seconds
    bool LocationTracking = false;
    bool Logs = false;  // the library's own log lines
    bool FirstActivationAsUpdate = false;
    bool DataSendingEnabled = true;
  };

  enum class AdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

  struct AdRevenue {
    double AdRevenueAmount = 0;  // in Currency
    std::string Currency;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdPlacementName;
    AdType Type = AdType::Other;
  };

  // "Activate" {apiKey, crashReporting, sessionTimeout, locationTracking, logs, firstActivationAsUpdate,
  // dataSendingEnabled}.
  static void Activate(const Config& config);
  // "SetUserProfileID" {id}.
  static void SetUserProfileID(std::string_view id);
  // "ReportEvent" {event}: a plain event without attributes.
  static void ReportEvent(std::string_view name);
  // "ReportEvent" {event} with the attributes' JSON text as the payload.
  static void ReportEvent(std::string_view name, std::string_view json);
  // "ReportUserProfile": one text argument per attribute, in order.
  static void ReportUserProfile(const std::vector<std::pair<std::string, std::string>>& textAttributes);
  // "ReportAdRevenue" {amount, currency, adNetwork, adUnitId, adPlacementName, adType}.
  static void ReportAdRevenue(const AdRevenue& revenue);
  // "ReportExternalAttribution" {source} with the attribution service's data as the payload; the attribution
  // form of the service "appsflyer".
  static void ReportExternalAttribution(std::string_view source, std::string_view data);

  // The device id, or an error text, as the library answers.
  struct DeviceIdAnswer {
    std::string id;
    std::string error;  // empty on success
  };
  static constexpr std::string_view DeviceIdFileName = "appmetrica_device_id";
  // "RequestAppMetricaDeviceID": answered at once with the id made once for the folder given to
  // KeepDeviceIdIn and kept in its own file there, so that clearing the settings keeps it (without a folder,
  // one id per program run); a test's script answers instead.
  static void RequestAppMetricaDeviceID(const std::function<void(const DeviceIdAnswer&)>& onAnswer);
  // The program's user data folder; outlives the process's runs.
  static void KeepDeviceIdIn(const std::filesystem::path& folder);
  // Later requests of this run are answered by `answer`; null returns to the folder's id.
  static void ScriptDeviceId(std::function<DeviceIdAnswer()> answer);
};

// The client's name of the ad type ("Interstitial", ...).
std::string_view AdTypeName(AppMetrica::AdType type);

}  // namespace services
