// What the sink hands the business-intelligence facade: type texts, the ad's texts and purpose types.
#include "Analytics/BiAnalyticsArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

// Source and monetization type are matched separately, so one can hit while the other falls back:
// "ads_bonus" is "rewarded" yet stays "core", and "plant_offer" is "offers" yet stays "free". An
// absent and an empty purpose both give the fallbacks "core" and "free".
TEST(BiAnalyticsArgumentsTest, APurposeGivesTheSourceAndMonetizationTypeOfItsFirstMatchingWord) {
  struct Case {
    std::optional<std::string_view> purpose;
    std::string_view source;
    std::string_view monetization;
  };
  for (const Case& c :
       {Case{std::nullopt, "core", "free"}, Case{"", "core", "free"}, Case{"Buy_Hint_Pack", "shop", "iap"},
        Case{"iap_coins", "shop", "iap"}, Case{"shop_video_reward", "shop", "rewarded"},
        Case{"plant_offer", "offers", "free"}, Case{"daily_gift", "daily_bonus", "free"},
        Case{"calendar_reward", "daily_bonus", "rewarded"}, Case{"trnm_prize", "event", "free"},
        Case{"bee_event", "event", "free"}, Case{"wheel_spin", "spins", "free"},
        Case{"ads_bonus", "core", "rewarded"}, Case{"extra word", "core", "free"}}) {
    // Dereferencing an absent optional is undefined, so the failure text names that case itself;
    // an empty purpose prints as nothing.
    const std::string_view what = c.purpose ? *c.purpose : "absent";
    EXPECT_EQ(BiAnalyticsArguments::SourceType(c.purpose), c.source) << what;
    EXPECT_EQ(BiAnalyticsArguments::MonetizationType(c.purpose), c.monetization) << what;
  }
}

TEST(BiAnalyticsArgumentsTest, AnAdIsDescribedByItsTypeInLowerCaseAndItsNonEmptyTexts) {
  EXPECT_EQ(BiAnalyticsArguments::AdTypeText(AdType::REWARDED_VIDEO), "rewarded_video");
  EXPECT_EQ(BiAnalyticsArguments::AdTypeText(AdType::MREC), "mrec");
  // Only three texts are set, so the exact comparison also shows that the empty ones add no key;
  // the country code comes from the configuration, not from the ad.
  services::MaxAdInfo info;
  info.NetworkName = "net";
  info.AdFormat = "INTER";
  info.CreativeIdentifier = "cr-1";
  EXPECT_EQ(BiAnalyticsArguments::AdditionalAdInfo(info, services::MaxSdkConfiguration{"DE"}),
            (BiAnalyticsManager::AdditionalInfo{{"ad_country_code", "DE"},
                                                {"network_name", "net"},
                                                {"creative_id", "cr-1"},
                                                {"ad_format", "INTER"}}));
}

}  // namespace
