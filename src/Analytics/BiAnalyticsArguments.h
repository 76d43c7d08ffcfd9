// What the sink hands the business-intelligence facade: the ad type text, the additional ad information and
// the source and monetization types of an economy change's purpose.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "AdType/AdType.h"
#include "Analytics/BiAnalyticsManager.h"
#include "services/MaxSdkTypes.h"

class BiAnalyticsArguments {
 public:
  // The type's member name in lower case ("rewarded_video").
  static std::string AdTypeText(AdType type);
  // The ad's texts that are not empty, under "ad_country_code", "network_name", "ad_unit_id",
  // "ad_network_placement", "creative_id" and "ad_format".
  static BiAnalyticsManager::AdditionalInfo AdditionalAdInfo(
      const services::MaxAdInfo& info, const services::MaxSdkConfiguration& configuration);
  // "core", "shop", "offers", "daily_bonus", "event" or "spins", by the first word the purpose contains.
  static std::string_view SourceType(std::optional<std::string_view> purpose);
  // "free", "iap" or "rewarded".
  static std::string_view MonetizationType(std::optional<std::string_view> purpose);
};
