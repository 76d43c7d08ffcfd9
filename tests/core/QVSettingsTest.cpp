// Tests of the per-edition settings asset of the service layer.
#include "core/QVSettings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PathsTestFolder.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

// Each test gets its own folder as the data directory and writes the assets it needs there. Loaded
// state sits in two places, the process-wide state and the resource cache, so NewRun clears both
// before pointing at the folder. TearDown clears them again and unsets the directory, so that
// nothing loaded here reaches a later test.
class QVSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { NewRun(); }
  void TearDown() override {
    engine::Process::Current().Reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  void NewRun() {
    engine::Process::Current().Reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(folder_.Path());
  }
  // This only writes the file that selects the edition, so call it before the settings are first
  // read in a run.
  void UseEdition(int edition) {
    folder_.Write("resources/GameMode/GameModeSettings.json",
                  "{\"_gameMode\": " + std::to_string(edition) + "}");
  }
  engine::testing::TestFolder folder_;
};

TEST_F(QVSettingsTest, EachEditionLoadsItsOwnAsset) {
  folder_.Write("resources/QuexvaneKVX.json", R"({"apiKeyAppMetrica": "kvx-key"})");
  folder_.Write("resources/QuexvaneKVXC.json", R"({"apiKeyAppMetrica": "kvxc-key"})");
  struct Case {
    int edition;
    const char* name;
    const char* key;
  };
  for (Case c : {Case{0, "QuexvaneKVX", "kvx-key"}, Case{1, "QuexvaneKVXC", "kvxc-key"}}) {
    SCOPED_TRACE(c.name);
    // The instance is kept for the run, so without a new one the second edition would still see
    // the first one's settings.
    NewRun();
    UseEdition(c.edition);
    EXPECT_EQ(QVSettings::SettingsName(), c.name);
    ASSERT_NE(QVSettings::Instance(), nullptr);
    EXPECT_EQ(QVSettings::Instance()->apiKeyAppMetrica, c.key);
  }
}

TEST_F(QVSettingsTest, ShippedAssetsLoadWithTheirStartUpValues) {
  // This replaces the test folder with the source data and must happen before the first Instance
  // call. The edition is whichever the shipped game mode file selects.
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  const QVSettings* settings = QVSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->loadingSceneName, "LoadingScene");
  EXPECT_EQ(settings->mainSceneName, "MainScene");
  EXPECT_EQ(settings->splashDelay, 3.0f);
  EXPECT_EQ(settings->Analytic.BlackList(), R"({"Items":[]})");
}

TEST_F(QVSettingsTest, AdConfigurationsKeepTheMemberOrderOfTheAsset) {
  UseEdition(0);
  folder_.Write("resources/QuexvaneKVX.json",
                R"({"adConfigAndroid": {"placementRules": [{"placement": "game", "interval": 90.5}],
                    "adUnitCeilings": [{"adUnit": "u", "adType": 3, "eCPMFloor": 0.1}]}})");
  ASSERT_NE(QVSettings::Instance(), nullptr);
  // The text is compared as a whole: whitespace is dropped, but member order and number spelling
  // such as 90.5 must survive. A configuration absent from the asset comes out as an empty object.
  EXPECT_EQ(QVSettings::Instance()->AndroidMaxSDKjsonConfig(),
            R"({"placementRules":[{"placement":"game","interval":90.5}],)"
            R"("adUnitCeilings":[{"adUnit":"u","adType":3,"eCPMFloor":0.1}]})");
  EXPECT_EQ(QVSettings::Instance()->IOSMaxSDKjsonConfig(), "{}");
}

TEST_F(QVSettingsTest, MissingAssetLeavesInstanceEmptyAndIsTriedAgain) {
  UseEdition(0);
  {
    engine::LogCapture capture;
    EXPECT_EQ(QVSettings::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("QuexvaneKVX"));
    EXPECT_EQ(QVSettings::InstanceOrDefaults().loadingSceneName, "LoadingScene");
    EXPECT_EQ(QVSettings::InstanceOrDefaults().BiRemoteConfigKey(), "bi_analytics_config");
  }
  // No new run is started here: a failed load is not remembered as the run's result, so the next
  // call finds the file.
  folder_.Write("resources/QuexvaneKVX.json", R"({"splashDelay": 1.5})");
  engine::Resources::ClearCache();
  ASSERT_NE(QVSettings::Instance(), nullptr);
  EXPECT_EQ(QVSettings::Instance()->splashDelay, 1.5f);
}

TEST_F(QVSettingsTest, ResetSettingsLoadsTheAssetAgain) {
  UseEdition(0);
  folder_.Write("resources/QuexvaneKVX.json", R"({"splashDelay": 1})");
  ASSERT_EQ(QVSettings::Instance()->splashDelay, 1.0f);
  folder_.Write("resources/QuexvaneKVX.json", R"({"splashDelay": 2})");
  engine::Resources::ClearCache();
  // The cache is already cleared and the file says 2, yet the old object still answers. Only
  // ResetSettings drops it and makes the next call load again.
  EXPECT_EQ(QVSettings::Instance()->splashDelay, 1.0f) << "kept for the run";
  QVSettings::ResetSettings();
  EXPECT_EQ(QVSettings::Instance()->splashDelay, 2.0f);
}

TEST(QVSettingsAmazonTest, BannerSlotFallsBackToThePhoneSlotOnATabletWithoutItsOwn) {
  QVSettings settings;
  settings._amazonAndroidSettings._bannerSlotId = "phone";
  EXPECT_EQ(settings.GetAmazonBannerSlotIdForCurrentPlatform(true), "phone");
  EXPECT_EQ(settings.GetAmazonBannerSlotIdForCurrentPlatform(false), "phone");
  settings._amazonAndroidSettings._bannerTabletSlotId = "tablet";
  EXPECT_EQ(settings.GetAmazonBannerSlotIdForCurrentPlatform(true), "tablet");
  EXPECT_EQ(settings.GetAmazonBannerSlotIdForCurrentPlatform(false), "phone");

  QVSettings tabletOnly;
  tabletOnly._amazonAndroidSettings._bannerTabletSlotId = "tablet";
  // Having either slot is enough for a yes, but there is no fallback from phone to tablet, so a
  // phone can still get an empty id.
  EXPECT_TRUE(tabletOnly.HasAmazonBannerSlotIdForCurrentPlatform());
  EXPECT_FALSE(tabletOnly.HasAmazonRewardedSlotIdForCurrentPlatform());
  EXPECT_EQ(tabletOnly.GetAmazonBannerSlotIdForCurrentPlatform(false), "");
}

}  // namespace
