// The arguments of the business-intelligence facade.
#include "Analytics/BiAnalyticsArguments.h"

#include <initializer_list>

#include "lang/TextCase.h"

namespace {

// Matches anywhere in the text, even inside a longer word, and respects case, which is why callers
// lower the purpose first.
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words) {
    if (text.find(word) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string BiAnalyticsArguments::AdTypeText(AdType type) {
  return lang::TextCase::ToLower(EnumName(type));
}

BiAnalyticsManager::AdditionalInfo BiAnalyticsArguments::AdditionalAdInfo(
    const services::MaxAdInfo& info, const services::MaxSdkConfiguration& configuration) {
  BiAnalyticsManager::AdditionalInfo additional;
  // The pairs hold references, so the texts are copied only when they are put into the map.
  for (const auto& [name, value] :
       {std::pair<const char*, const std::string&>{"ad_country_code", configuration.CountryCode},
        {"network_name", info.NetworkName},
        {"ad_unit_id", info.AdUnitIdentifier},
        {"ad_network_placement", info.NetworkPlacement},
        {"creative_id", info.CreativeIdentifier},
        {"ad_format", info.AdFormat}}) {
    if (!value.empty()) {
      additional.emplace(name, value);
    }
  }
  return additional;
}

// The order of the tests decides, not the position of the words in the purpose: "daily_offer"
// gives "offers" because offers are tested before daily bonuses. A missing, empty or unmatched
// purpose gives "core". The returned views refer to literals, so they outlive the local lowered
// text.
std::string_view BiAnalyticsArguments::SourceType(std::optional<std::string_view> purpose) {
  if (!purpose || purpose->empty()) {
    return "core";
  }
  const std::string text = lang::TextCase::ToLower(*purpose);
  if (ContainsAny(text, {"buy_", "iap", "purchase", "shop"})) {
    return "shop";
  }
  if (ContainsAny(text, {"offer"})) {
    return "offers";
  }
  if (ContainsAny(text, {"daily", "calendar"})) {
    return "daily_bonus";
  }
  if (ContainsAny(text, {"trnm", "tournament", "event"})) {
    return "event";
  }
  if (ContainsAny(text, {"spin", "wheel"})) {
    return "spins";
  }
  return "core";
}

// Purchase words win over advertising words: "iap_reward" gives "iap". Unlike in SourceType,
// "shop" alone does not count as a purchase, so "shop_gift" has the source "shop" but is "free".
std::string_view BiAnalyticsArguments::MonetizationType(std::optional<std::string_view> purpose) {
  if (!purpose || purpose->empty()) {
    return "free";
  }
  const std::string text = lang::TextCase::ToLower(*purpose);
  if (ContainsAny(text, {"buy_", "iap", "purchase"})) {
    return "iap";
  }
  if (ContainsAny(text, {"reward", "video", "ads"})) {
    return "rewarded";
  }
  return "free";
}
