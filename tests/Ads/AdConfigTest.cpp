// Tests of the remote ad configuration.
#include "Ads/AdConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

using AdType = AdConfig::AdType;

// Checks how an ad configuration picks an ad unit for an expected eCPM, how it finds a placement's
// show interval, and how it is read from and written to JSON. The selection tests build
// configurations directly through this helper, the interval test fills the rules by hand, and the
// JSON tests go through FromJsonText. Bad input is expected to leave an empty configuration and a
// log message.
AdConfig Units(std::vector<AdConfig::AdUnitCeiling> units) {
  return AdConfig(std::move(units));
}

TEST(AdConfigTest, TheUnitIsTheHighestFloorTheExpectedECPMReaches) {
  // The floors are out of order and mixed with another type, so a right answer cannot come from
  // list position alone.
  const AdConfig config = Units({{"i5", AdType::INTERSTITIAL, 5},
                                 {"r0", AdType::REWARDED_VIDEO, 0},
                                 {"i0", AdType::INTERSTITIAL, 0},
                                 {"i12", AdType::INTERSTITIAL, 12},
                                 {"i5b", AdType::INTERSTITIAL, 5}});
  const AdConfig noZeroFloor = Units({{"i5", AdType::INTERSTITIAL, 5}, {"i12", AdType::INTERSTITIAL, 12}});
  struct Case {
    const AdConfig& config;
    AdType type;
    float eCPM;
    std::optional<std::string> unit;
  };
  // 7.3 reaches floor 5 but not 12, and "i5" is listed before "i5b". When no floor is reached, 3
  // expects the highest unit, "i12", while 0 and the smallest positive float expect none.
  for (const Case& c :
       {Case{config, AdType::INTERSTITIAL, 7.3f, "i5"}, Case{config, AdType::INTERSTITIAL, 3, "i0"},
        Case{config, AdType::INTERSTITIAL, 12, "i12"}, Case{config, AdType::INTERSTITIAL, 0, "i0"},
        Case{config, AdType::INTERSTITIAL, -1, "i0"}, Case{config, AdType::REWARDED_VIDEO, 50, "r0"},
        Case{config, AdType::BANNER, 50, std::nullopt}, Case{noZeroFloor, AdType::INTERSTITIAL, 3, "i12"},
        Case{noZeroFloor, AdType::INTERSTITIAL, 0, std::nullopt},
        Case{noZeroFloor, AdType::INTERSTITIAL, 1e-45f, std::nullopt}}) {
    EXPECT_EQ(c.config.GetAdUnit(c.type, c.eCPM), c.unit) << static_cast<int>(c.type) << " at " << c.eCPM;
  }
}

TEST(AdConfigTest, EqualFloorsAreTriedInConfigurationOrder) {
  // "b" is listed first, so sorting by name would fail here.
  EXPECT_EQ(Units({{"b", AdType::BANNER, 2}, {"a", AdType::BANNER, 2}}).GetAdUnit(AdType::BANNER, 9), "b");
}

TEST(AdConfigTest, APlacementFallsBackToTheDefaultRuleAndThenToZero) {
  AdConfig config;
  // Names are case-sensitive, and of the two default rules the first, 30, must win over 10.
  config.placementRules = {{"Game", 45}, {"default", 30}, {"game", 60}, {"default", 10}};
  EXPECT_EQ(config.GetShowInterval("game"), 60);
  EXPECT_EQ(config.GetShowInterval("Game"), 45);
  EXPECT_EQ(config.GetShowInterval("menu"), 30);
  config.placementRules = {{"game", 60}};
  EXPECT_EQ(config.GetShowInterval("menu"), 0);
}

TEST(AdConfigTest, TheJsonFormCarriesTypesAsNumbersAndReadsBack) {
  const std::string text = R"({"adUnitCeilings":[{"adUnit":"u1","adType":128,"eCPMFloor":2.5}],)"
                           R"("placementRules":[{"placement":"default","interval":30}]})";
  AdConfig config = AdConfig::FromJsonText(text);
  ASSERT_EQ(config.adUnitCeilings.size(), 1u);
  EXPECT_EQ(config.adUnitCeilings[0].adType, AdType::REWARDED_VIDEO);
  // 2.5 has an exact binary form, so comparing with equality is sound.
  EXPECT_EQ(config.adUnitCeilings[0].eCPMFloor, 2.5f);
  EXPECT_EQ(config.GetShowInterval("any"), 30);
  // The interval is read as 30 but written as 30.0, so the text does not come back character for
  // character.
  EXPECT_EQ(engine::ToJsonText(config), R"({"adUnitCeilings":[{"adUnit":"u1","adType":128,"eCPMFloor":2.5}],)"
                                        R"("placementRules":[{"placement":"default","interval":30.0}]})");
}

TEST(AdConfigTest, AnEmptyOrMalformedConfigurationHasNoUnitsAndNoRules) {
  for (const char* text : {"", "{\"adUnitCeilings\":[", "[1,2]", "null"}) {
    // A new capture for each input, so that a message logged for one cannot satisfy the check for
    // the next.
    engine::LogCapture capture;
    AdConfig config = AdConfig::FromJsonText(text);
    EXPECT_TRUE(config.adUnitCeilings.empty()) << text;
    EXPECT_TRUE(config.placementRules.empty()) << text;
    EXPECT_TRUE(capture.Contains("ad configuration")) << text;
  }
  // A missing member leaves its own list empty without discarding the other.
  AdConfig partial = AdConfig::FromJsonText(R"({"placementRules":[{"placement":"game","interval":5}]})");
  EXPECT_TRUE(partial.adUnitCeilings.empty());
  EXPECT_EQ(partial.GetShowInterval("game"), 5);
}

}  // namespace
