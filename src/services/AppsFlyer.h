// Stand-in for the AppsFlyer client: its start sequence, conversion-data callbacks, response events, its
// own log, in-app events and ad revenue reports, each recorded in the service-call log.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace services {

// What the client calls back with install attribution; the client may call from any thread.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(std::string conversionData) = 0;
  virtual void onConversionDataFail(std::string error) = 0;
  virtual void onAppOpenAttribution(std::string attributionData) = 0;
  virtual void onAppOpenAttributionFailure(std::string error) = 0;
};

// The consent form handed to the client.
struct AppsFlyerConsent {
  bool isUserSubjectToGDPR = false;
  std::optional<bool> hasConsentForDataUsage;
  std::optional<bool> hasConsentForAdsPersonalization;

  // A user outside the GDPR: no consent answers needed.
  static AppsFlyerConsent ForNonGDPRUser() { return {}; }
};

class AppsFlyer {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;
  // Member name to its text; a null member has no text.
  using CallbackValues = std::map<std::string, std::optional<std::string>>;

  // The optional sample of the program mode, in the user data folder.
  static constexpr std::string_view kLocalConversionDataFile = "conversion_data.json";
  // Longest callback text the parser reads.
  static constexpr std::size_t kLargestCallbackText = 64 * 1024;

  struct AdRevenueData {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string CurrencyIso4217Code;
    double EventRevenue = 0;
  };

  static void setIsDebug(bool isDebug);
  // Keeps the listener (nullptr for none) that the conversion callbacks reach.
  static void initSDK(std::string_view devKey, std::string_view appId, IAppsFlyerConversionData* listener);
  static void enableTCFDataCollection(bool enable);
  static void setConsentData(const AppsFlyerConsent& consent);
  static void setCustomerUserId(std::string_view id);
  // Sets the client's id to "sim-" + the customer user id. In the program mode, a readable sample conversion
  // file arrives as conversion data 1 s of real time later, followed by a request response of 200; without it
  // nothing answers, as with the service unreachable.
  static void startSDK();
  // The client's own log: "AFLog" {method, text}.
  static void AFLog(std::string_view methodName, std::string_view text);
  // The client's callback parser: a JSON object's members as texts (numbers, booleans and nested values as
  // their JSON text), nothing for a text that is no JSON object or is longer than kLargestCallbackText.
  static std::optional<CallbackValues> CallbackStringToDictionary(std::string_view text);

  // Raised on the main thread with the status code of each request and in-app event answer.
  static engine::Event<int>& OnRequestResponse();
  static engine::Event<int>& OnInAppResponse();

  // The listener given to initSDK, or nullptr; tests call it as the client would, from any thread.
  static IAppsFlyerConversionData* Listener();
  // A listener that goes away stops being called.
  static void RemoveListener(const IAppsFlyerConversionData* listener);
  // The program mode: startSDK answers from the user folder's sample file.
  static void UseLocal();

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
