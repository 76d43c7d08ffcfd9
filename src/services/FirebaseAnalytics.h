// Stand-in for the Firebase Analytics client: collection switch, user id, user properties and events, each
// recorded in the service-call log with its typed parameters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// The client's three parameter kinds.
struct FirebaseParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class FirebaseAnalytics {
 public:
  // The client library's predefined event and parameter names.
  static constexpr std::string_view EventAdImpression = "ad_impression";
  static constexpr std::string_view EventLevelEnd = "level_end";
  static constexpr std::string_view EventPostScore = "post_score";
  static constexpr std::string_view EventScreenView = "screen_view";
  static constexpr std::string_view EventShare = "share";
  static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr std::string_view EventTutorialComplete = "tutorial_complete";
  static constexpr std::string_view ParameterAdFormat = "ad_format";
  static constexpr std::string_view ParameterAdPlatform = "ad_platform";
  static constexpr std::string_view ParameterAdSource = "ad_source";
  static constexpr std::string_view ParameterAdUnitName = "ad_unit_name";
  static constexpr std::string_view ParameterContentType = "content_type";
  static constexpr std::string_view ParameterCurrency = "currency";
  static constexpr std::string_view ParameterItemId = "item_id";
  static constexpr std::string_view ParameterItemName = "item_name";
  static constexpr std::string_view ParameterMethod = "method";
  static constexpr std::string_view ParameterScore = "score";
  static constexpr std::string_view ParameterScreenClass = "screen_class";
  static constexpr std::string_view ParameterScreenName = "screen_name";
  static constexpr std::string_view ParameterValue = "value";
  static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";

  // "SetAnalyticsCollectionEnabled" {enabled}.
  static void SetAnalyticsCollectionEnabled(bool enabled);
  // "SetUserId" {id}.
  static void SetUserId(std::string_view id);
  // "SetUserProperty" {name, value}.
  static void SetUserProperty(std::string_view name, std::string_view value);
  // "LogEvent": the argument "event" holds the name, the parameters follow in order.
  static void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters = {});
};

}  // namespace services
