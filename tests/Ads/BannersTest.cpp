// Tests of the run's banner: its creation, shows and hides with their delays, its height, and what the
// safe area reads of it.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "shell/AdsRemovedFlag.h"

namespace adstest {
namespace {

// Drives the ads manager through a simulated run and judges it mostly by the recorded SDK calls
// and events. A test sets the remote values with Remote(), takes the manager from Started(), and
// lets time pass with RunFor(); a further case in the same test begins with NewRun(). Delayed
// shows and hides need running time, so a test that expects nothing to happen runs longer than the
// delay before it looks.
class BannersTest : public AdsFixture {};

TEST_F(BannersTest, TheBannerIsCreatedOnceAtTheAssetsPositionAsAFixedBannerInItsColour) {
  Remote();
  AdsManager& manager = Started();
  const std::vector<services::ServiceCall> created = Calls("CreateBanner");
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*created[0].Argument("adUnit")), "ban-a");
  EXPECT_EQ(std::get<int64_t>(*created[0].Argument("position")), 7) << "BottomCenter in the shipped asset";
  const std::vector<services::ServiceCall> extra = Calls("SetBannerExtraParameter");
  ASSERT_EQ(extra.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*extra[0].Argument("key")), "adaptive_banner");
  EXPECT_EQ(std::get<std::string>(*extra[0].Argument("value")), "false");
  const std::vector<services::ServiceCall> colour = Calls("SetBannerBackgroundColor");
  ASSERT_EQ(colour.size(), 1U);
  EXPECT_NEAR(std::get<double>(*colour[0].Argument("b")), 0.40392157, 1e-6);
  // Asking again must not reach the SDK: the count of created banners stays at the one made during
  // the start.
  manager.CreateMaxBannerAd();
  EXPECT_EQ(Calls("CreateBanner").size(), 1U);
}

TEST_F(BannersTest, WithoutAUnitThereIsNoBannerAndHidingDoesNothing) {
  // The only unit in this config has adType 3 and is no banner, so the manager has nothing to
  // create, show or hide.
  Remote({{"andr_ad_config", R"({"adUnitCeilings":[{"adUnit":"int-a","adType":3,"eCPMFloor":0}]})"}});
  AdsManager& manager = Started();
  EXPECT_FALSE(manager.ShowBannerIfPermitted("calendar_dialog", 0.4F));
  manager.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
  // One second outlasts both the 0.4 s and the 0.5 s delay, so a show wrongly left pending would
  // be recorded by now.
  Run().RunFor(1);
  manager.HideBanner();
  EXPECT_TRUE(Calls("CreateBanner").empty());
  EXPECT_TRUE(Calls("ShowBanner").empty());
  EXPECT_TRUE(Calls("HideBanner").empty());
  EXPECT_FALSE(AdsManager::IsBannerShowed());
}

TEST_F(BannersTest, AHideCancelsEitherDelayedShowAndAShowCancelsADelayedHide) {
  Remote();
  AdsManager& manager = Started();
  // The first show is due at 0.4 s and is hidden at 0.2 s. The second is asked for at 0.2 s, due
  // at 0.7 s and hidden at 0.5 s. The last second of running passes both due times.
  EXPECT_TRUE(manager.ShowBannerIfPermitted("calendar_dialog", 0.4F));
  Run().RunFor(0.2);
  manager.HideBanner();
  manager.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
  Run().RunFor(0.3);
  manager.HideBanner();
  Run().RunFor(1);
  EXPECT_TRUE(Calls("ShowBanner").empty()) << "the menu hid it within the delays";
  EXPECT_FALSE(AdsManager::IsBannerShowed());

  manager.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
  Run().RunFor(0.6);
  ASSERT_EQ(Calls("ShowBanner").size(), 1U);
  EXPECT_TRUE(AdsManager::IsBannerShowed());
  // The hide is due in 1 s, but the show that follows at once drops it; 1.5 s of running would
  // otherwise end with the banner hidden.
  manager.HideBanner(1);
  manager.ShowBanner();
  Run().RunFor(1.5);
  EXPECT_TRUE(AdsManager::IsBannerShowed()) << "the delayed hide was cancelled";
  AdsRemovedFlag::SetAdsRemoved();
  EXPECT_FALSE(AdsManager::IsBannerShowed()) << "removing ads hides it at once";
  // With ads removed a later request must not bring the banner back, even once its 0.5 s delay has
  // passed.
  manager.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
  Run().RunFor(1);
  EXPECT_FALSE(AdsManager::IsBannerShowed());
}

TEST_F(BannersTest, TheHeightIs90OnATabletAnd50Else) {
  Remote();
  AdsManager& phone = Started();
  EXPECT_EQ(phone.BannerHeight(), 50);

  NewRun();
  // Set before Started(), so the manager meets a tablet from its start.
  services::MaxSdk::SetTablet(true);
  Remote();
  EXPECT_EQ(Started().BannerHeight(), 90) << "also while no banner shows";
}

TEST_F(BannersTest, AShownBannerPaysEveryThirtySecondsOnceItFilled) {
  Remote();
  AdsManager& manager = Started();
  manager.ShowBanner();
  // Payments fall at about 30 s and 60 s of showing, so 61 s hold two. None is made at the show
  // itself, or there would be three.
  Run().RunFor(61);
  EXPECT_EQ(Sent("c_ad_revenue"), 2U);
  manager.HideBanner();
  Run().RunFor(61);
  EXPECT_EQ(Sent("c_ad_revenue"), 2U);

  NewRun();
  Remote();
  services::MaxSdk::ScriptLoads("ban-a", {{false, 204, 1, 0}});
  Started().ShowBanner();
  Run().RunFor(61);
  // The two payments of the first run are not in this count, because Sent starts from zero after
  // NewRun().
  EXPECT_EQ(Sent("c_ad_revenue"), 0U) << "a banner that never filled earns nothing";

  NewRun();
  Remote();
  services::MaxSdk::ScriptLoads("ban-a", {{true, 0, 3, 0.01}});
  Started().ShowBanner();
  Run().RunFor(32.5);
  EXPECT_EQ(Sent("c_ad_revenue"), 1U) << "shown before its fill, it appears and pays from the fill on";
}

}  // namespace
}  // namespace adstest
