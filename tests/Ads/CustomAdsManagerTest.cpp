// Tests of the promotion banners' lists per placement and their stored counts.
#include "Ads/CustomAdsManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace adstest {
namespace {

// Checks how the promotion manager turns one remote text per placement into a list of banner
// names, and how it keeps show and click counts for each pair of placement and name. The ads start
// first, then the promotion manager is made ready by its own Init, and the counts land in the
// store.
class CustomAdsManagerTest : public AdsFixture {};

TEST_F(CustomAdsManagerTest, AListSplitsAtCommasBarsAndSpacesAndTheMapTakesEachNameOnce) {
  Remote({{"promo_placement_banners_end_game", "coins, quiz||tiles  ,coins|  cards"}});
  AdsManager::InitAds();
  Run().Step();
  CustomAdsManager& manager = *CustomAdsManager::Instance();
  // Starting the ads does not make the promotion manager ready.
  EXPECT_FALSE(CustomAdsManager::Inited());
  CustomAdsManager::Init();
  EXPECT_TRUE(CustomAdsManager::Inited());
  // The empty piece between the two bars is dropped, while the second "coins" stays in the list.
  EXPECT_EQ(manager.GetBannersName("end_game"),
            (std::vector<std::string>{"coins", "quiz", "tiles", "coins", "cards"}));
  EXPECT_TRUE(manager.GetBannersName("menu").empty());
  manager.IncreaseBannerShowedTimes("end_game", "quiz");
  manager.IncreaseBannerShowedTimes("end_game", "quiz");
  manager.IncreaseBannerClickedTimes("end_game", "coins");
  EXPECT_EQ(Store().GetInt("banner_showed_end_game_quiz"), 2);
  EXPECT_EQ(manager.GetBannerClickedTimes("end_game", "coins"), 1);
  EXPECT_EQ(manager.GetBannerClickedTimes("menu", "coins"), 0) << "counts are per placement";
  // The map follows the first appearance of each name and gives 0 to banners not yet shown; the
  // click on "coins" does not count as a show.
  const std::vector<std::pair<std::string, int>> map = manager.GetBannerShowedTimesMap("end_game");
  EXPECT_EQ(
      map, (std::vector<std::pair<std::string, int>>{{"coins", 0}, {"quiz", 2}, {"tiles", 0}, {"cards", 0}}));
}

}  // namespace
}  // namespace adstest
