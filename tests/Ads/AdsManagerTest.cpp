// Tests of the ads manager's start: one initialisation per run, consent, the user ids, pre-bidding, the
// show checks, and callbacks that come from another thread.
#include "Ads/AdsManager.h"

#include <gtest/gtest.h>

#include <variant>

#include "AdsFixture.h"
#include "engine/Log.h"
#include "services/AmazonAds.h"
#include "services/AppsFlyer.h"
#include "shell/AdsRemovedFlag.h"

namespace adstest {
namespace {

// Runs the ads manager in simulated time and judges it mainly by the mediation calls recorded and
// the analytics events sent. A test first activates remote values with Remote, then either uses
// Started, which creates and initialises the manager and runs 1.1 s, or takes those steps by hand
// to look at a moment in between. NewRun begins another run within a test, after which Remote and
// the start are needed again. The exact call counts rely on each run beginning with an empty call
// log.
class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, AnActivationBeforeTheManagerIsKeptAndASecondOneStartsNothing) {
  Remote();
  // Comes before InitAds on purpose: no manager exists yet, so the request has to wait.
  AdsManager::InitWhenReady(std::nullopt, "user");
  EXPECT_FALSE(AdsManager::Initialized());
  AdsManager::InitAds();
  Run().Step();
  ASSERT_TRUE(AdsManager::Initialized()) << "the kept activation runs once the manager starts";
  // The consent differs from the first call's, so acting on it would show up as a second
  // SetHasUserConsent below.
  AdsManager::InitWhenReady(true, "user");
  Run().RunFor(1.1);
  EXPECT_EQ(Calls("InitializeSdk").size(), 1U);
  EXPECT_EQ(Calls("SetHasUserConsent").size(), 1U);
  EXPECT_EQ(Sent("ads_initialized"), 1U);
  EXPECT_EQ(Calls("LoadInterstitial").size(), 1U) << "the set-up ran once";
  EXPECT_EQ(Calls("LoadRewardedAd").size(), 1U);
  EXPECT_EQ(Calls("CreateBanner").size(), 1U);
}

TEST_F(AdsManagerTest, TheStoredAnswerDecidesConsentAndWithoutOneTheRemoteKey) {
  struct Case {
    std::optional<bool> stored;
    const char* requestCompliance;
    bool consent;
  };
  // A stored answer wins whatever the remote key says. Without one, consent is the opposite of the
  // key: "false" gives true and "true" gives false.
  for (const Case& c :
       {Case{false, "false", false}, Case{false, "true", false}, Case{true, "false", true},
        Case{true, "true", true}, Case{std::nullopt, "false", true}, Case{std::nullopt, "true", false}}) {
    // Initialisation happens once per run, so each case needs a run of its own.
    NewRun();
    Remote({{"request_gdpr_compliance", c.requestCompliance}});
    Started(c.stored);
    const std::vector<services::ServiceCall> calls = Calls("SetHasUserConsent");
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(std::get<bool>(*calls[0].Argument("consent")), c.consent)
        << (c.stored ? (*c.stored ? "true" : "false") : "none") << " " << c.requestCompliance;
  }
}

TEST_F(AdsManagerTest, TheAttributionIdIsTakenAtThePollAfterItAppearsOrTheWaitEndsAfterTenPolls) {
  Remote();
  AdsManager::InitAds();
  Run().Step();
  AdsManager::Instance()->Init(std::nullopt, "user");
  EXPECT_EQ(Sent("waiting_timeout_set_max_sdk_appsflyer_uid"), 1U);
  // Polls come every 0.5 s. The id appears at 1.2 s, after the poll at 1.0 s; the clock then
  // stands at 1.45 s, just short of the next poll, and 0.1 s more passes it.
  Run().RunFor(1.2);
  services::AppsFlyer::SetAppsFlyerId("af-1");
  Run().RunFor(0.25);
  EXPECT_TRUE(Calls("SetUserId").empty()) << "the poll at 1.5 s has not come";
  Run().RunFor(0.1);
  const std::vector<services::ServiceCall> set = Calls("SetUserId");
  ASSERT_EQ(set.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*set[0].Argument("userId")), "af-1");
  // Goes well past the 5 s limit to show that a found id also ends the wait, with no timeout event
  // later.
  Run().RunFor(5);
  EXPECT_EQ(Sent("set_max_sdk_appsflyer_uid"), 1U);
  EXPECT_EQ(Sent("wait_timeout_set_max_sdk_appsflyer_uid_finished"), 0U);

  NewRun();
  Remote();
  Started();
  // Started has already used 1.1 s, so this reaches 4.9 s, just before the tenth poll; the next
  // 0.2 s crosses 5 s.
  Run().RunFor(3.8);
  EXPECT_EQ(Sent("wait_timeout_set_max_sdk_appsflyer_uid_finished"), 0U);
  Run().RunFor(0.2);
  EXPECT_EQ(Sent("wait_timeout_set_max_sdk_appsflyer_uid_finished"), 1U) << "after the tenth poll, at 5 s";
  EXPECT_TRUE(Calls("SetUserId").empty());
}

TEST_F(AdsManagerTest, DisabledPlacementsAndTheRemovedFlagDecideTheShowChecks) {
  // Mixes a space, a bar, a comma and a line break as separators; the run of three between the
  // last two names must not produce empty entries.
  Remote({{"disabled_placements", "game daily_game|,\nlevel"}});
  AdsManager& manager = Started();
  EXPECT_EQ(AdsManager::DisabledPlacements(), (std::vector<std::string>{"game", "daily_game", "level"}));
  struct Case {
    AdType type;
    const char* placement;
    bool canShow;
  };
  // Names must match whole and in case: "game" blocks neither "Game" nor "game_banner". The value
  // 7 stands for a type the manager does not handle, and is refused even for a placement that is
  // not disabled.
  for (const Case& c : {Case{AdType::INTERSTITIAL, "game", false}, Case{AdType::INTERSTITIAL, "Game", true},
                        Case{AdType::BANNER, "daily_game", false}, Case{AdType::BANNER, "game_banner", true},
                        Case{AdType::REWARDED_VIDEO, "level", false},
                        Case{AdType::REWARDED_VIDEO, "shop", true}, Case{AdType::MREC, "shop", true},
                        Case{AdType::MREC, "game", false}, Case{static_cast<AdType>(7), "shop", false}}) {
    EXPECT_EQ(manager.CanShow(c.type, c.placement), c.canShow) << EnumName(c.type) << " " << c.placement;
    EXPECT_EQ(manager.IsShowingPermitted(c.type, c.placement), c.canShow) << EnumName(c.type);
  }
  // Set only after the table, since it would turn the permitted interstitial and banner cases into
  // refusals.
  AdsRemovedFlag::SetAdsRemoved();
  EXPECT_FALSE(manager.IsShowingPermitted(AdType::INTERSTITIAL, "Game"));
  EXPECT_FALSE(manager.IsShowingPermitted(AdType::BANNER, "game_banner"));
  EXPECT_TRUE(manager.CanShow(AdType::REWARDED_VIDEO, "shop")) << "the video show checks no removed flag";
}

TEST_F(AdsManagerTest, BeforeAUnitLoadsNothingCanShowAndWithoutAUnitNeither) {
  Remote();
  AdsManager::InitAds();
  Run().Step();
  AdsManager& manager = *AdsManager::Instance();
  manager.Init(std::nullopt, "user");
  // Two frames are enough to start the load but not to fill it.
  Run().Step(2);
  EXPECT_FALSE(manager.CanShow(AdType::INTERSTITIAL, "Game")) << "loading";
  Run().RunFor(1.1);
  EXPECT_TRUE(manager.CanShow(AdType::INTERSTITIAL, "Game"));

  NewRun();
  // Remote adds its default ad configuration only when the key is absent, so this one replaces it
  // entirely: one interstitial with floor 5 and no rewarded or banner unit.
  Remote({{"andr_ad_config", R"({"adUnitCeilings":[{"adUnit":"int-high","adType":3,"eCPMFloor":5}]})"}});
  AdsManager& bare = Started();
  EXPECT_FALSE(AdsManager::RequestedInterstitialAdUnit()) << "no zero floor while there is no average yet";
  EXPECT_FALSE(bare.CanShow(AdType::INTERSTITIAL, "Game"));
  EXPECT_FALSE(bare.CanShow(AdType::BANNER, "game_banner"));
  EXPECT_TRUE(Calls("LoadInterstitial").empty());
  EXPECT_TRUE(Calls("CreateBanner").empty());
}

TEST_F(AdsManagerTest, PreBidsGoBeforeTheFirstInterstitialAndVideoLoadsAndTheBannerOnly) {
  NewRun({{"_useAmazonAds", true},
          {"_amazonAndroidSettings",
           {{"_appId", "app-1"},
            {"_interstitialVideoSlotId", "iv-1"},
            {"_rewardedSlotId", "rv-1"},
            {"_bannerSlotId", "b-1"}}}});
  Remote();
  // The answers are used in the order of the bids: the interstitial's succeeds, the video's fails
  // and the banner's succeeds. That is why the extra parameters below are a response for the first
  // and an error for the second.
  services::AmazonAds::ScriptAnswers({{true, 0.5}, {false, 0.5}, {true, 0.5}});
  AdsManager& manager = Started();
  auto& log = services::ServiceCallLog::Instance();
  const std::vector<services::ServiceCall> bids = log.CallsOf("amazon_ads", "LoadAd");
  ASSERT_EQ(bids.size(), 3U);
  EXPECT_EQ(std::get<std::string>(*bids[0].Argument("kind")), "video");
  EXPECT_EQ(std::get<int64_t>(*bids[0].Argument("width")), 320);
  EXPECT_EQ(std::get<int64_t>(*bids[0].Argument("height")), 480);
  EXPECT_EQ(std::get<std::string>(*bids[2].Argument("kind")), "banner");
  EXPECT_EQ(std::get<int64_t>(*bids[2].Argument("height")), 50);
  // Leaves time for the bids to be answered, as the loads and the banner wait for them.
  Run().RunFor(1.5);
  const auto extra = Calls("SetInterstitialLocalExtraParameter");
  ASSERT_EQ(extra.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*extra[0].Argument("key")), "amazon_ad_response");
  ASSERT_EQ(Calls("SetRewardedAdLocalExtraParameter").size(), 1U);
  EXPECT_EQ(std::get<std::string>(*Calls("SetRewardedAdLocalExtraParameter")[0].Argument("key")),
            "amazon_ad_error");
  EXPECT_EQ(Calls("CreateBanner").size(), 1U) << "made once the banner bid answered";
  EXPECT_EQ(log.CallsOf("amazon_ads", "Dispose").size(), 3U);

  ASSERT_TRUE(manager.ShowInterstitialAdIfLoadedAndNotRemoved("Game"));
  Run().Step();
  // Closing the ad triggers the next interstitial load, which must raise the load count to 2 while
  // the bid count stays at 3.
  ASSERT_TRUE(services::MaxSdk::CloseShowingAd());
  Run().RunFor(2);
  EXPECT_EQ(Calls("LoadInterstitial").size(), 2U);
  EXPECT_EQ(log.CallsOf("amazon_ads", "LoadAd").size(), 3U) << "later loads go straight to the client";
}

TEST_F(AdsManagerTest, AnAmazonSwitchWithoutAnAppIdWarnsOnceAndBidsNothing) {
  NewRun({{"_useAmazonAds", true}, {"_amazonAndroidSettings", {{"_rewardedSlotId", "rv-1"}}}});
  Remote();
  // Has to exist before Started, because the warning is logged during the start.
  engine::LogCapture capture;
  Started();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Amazon Ads is enabled but App ID is empty"));
  EXPECT_TRUE(services::ServiceCallLog::Instance().CallsOf("amazon_ads").empty());
  // The missing app id cancels only the bidding; the video still loads directly.
  EXPECT_EQ(Calls("LoadRewardedAd").size(), 1U);
}

TEST_F(AdsManagerTest, CallbacksFromAnotherThreadRunOnTheMainThreadAndStillPay) {
  Remote();
  // Set before the start so that the first load callbacks already arrive from another thread.
  services::MaxSdk::DeliverOffMainThread(true);
  AdsManager& manager = Started();
  ASSERT_TRUE(manager.CanShow(AdType::INTERSTITIAL, "Game")) << "the load callback reached the manager";
  ASSERT_TRUE(manager.ShowInterstitialAdIfLoadedAndNotRemoved("Game"));
  // The callbacks are queued for the main thread, so frames must pass before their effects can be
  // seen.
  Run().Step(3);
  // 0.01 × 1000 = 10; the bound of 9.9 leaves room for float rounding.
  EXPECT_GT(Store().GetFloat("NormilizedECPMSMA_INTERSTITIAL"), 9.9F)
      << "the revenue of 0.01 $ is 10 per mille";
  EXPECT_EQ(Sent("c_ad_revenue"), 1U);
}

}  // namespace
}  // namespace adstest
