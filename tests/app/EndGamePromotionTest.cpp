// The end-of-level popup's promotion banner through the program's wiring, and the first click's coins
// reaching player data.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Ads/CustomAdsManager.h"
#include "Ads/FirebaseAdBanner.h"
#include "app/AdsWiring.h"
#include "game/EndGameNeighbours.h"
#include "game/GameScreenFixture.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/StaticBackground.h"
#include "shell/TouchBlocker.h"

namespace {

// Only the custom banner call is passed on to the program's wiring; the other neighbours stay
// inert, so the popup's remaining requests have no part in these tests.
class PromotionNeighbours final : public InertEndGameNeighbours {
 public:
  void SetCustomBannerActive(bool active) override { app::AdsCalls::SetEndGameCustomBannerActive(active); }
};

class EndGamePromotionTest : public gametest::GameScreenFixture {
 protected:
  EndGamePromotionTest() {
    EndGameNeighbours::Use(std::make_shared<PromotionNeighbours>());
    TouchBlocker::Create();
    StaticBackground::Build(engine::GameObject::Create("Background canvas"));
    endPopup.Unsubscribe();
    // The placement's value names the banner, and that name is part of the keys of its title and
    // coins: "quiz" leads to promo_banner_quiz_title and promo_banner_quiz_coins. The defaults are
    // set before the ads manager is initialised.
    static_cast<void>(services::FirebaseRemoteConfig::SetDefaultsAsync(
        {{"promo_placement_banners_end_game", std::string("quiz")},
         {"promo_banner_quiz_title", std::string("Try the quiz")},
         {"promo_banner_quiz_coins", std::string("30")}}));
    engine::GameObject::Create("Promotion").AddComponent<CustomAdsManager>();
    CustomAdsManager::Init();
  }
  // The neighbours are static and would otherwise stay in use after this test.
  ~EndGamePromotionTest() override { EndGameNeighbours::Use(nullptr); }

  // The popup after the fourth level of the second pack, whose next global index leaves 3 by 5.
  EndGameDialog& ShowWithBanner() {
    const std::string id = *PacksDataManager::GetPackId(1);
    PacksDataManager::SetPackProgress(id, 4, true);
    EndGameDialog* popup = EndGameDialog::Show(id, 5, nullptr);
    EXPECT_NE(popup, nullptr);
    // The banner is checked two frames after the popup is shown.
    scenario.Step(2);
    return *popup;
  }
};

TEST_F(EndGamePromotionTest, ThePopupsBannerShowsTheEndGamePlacementOnceAndItsCoinsArePaidOnce) {
  app::AdsCalls::SubscribePromotionCoins();
  // The second subscription is deliberate: it must not add another payment per click.
  app::AdsCalls::SubscribePromotionCoins();
  EndGameDialog& popup = ShowWithBanner();
  ASSERT_TRUE(popup.CustomBannerShown());
  FirebaseAdBanner* view = popup.CustomBanner()->GetComponentInChildren<FirebaseAdBanner>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Placement, "end_game");
  EXPECT_EQ(view->CurrentBannerName, "quiz");
  EXPECT_TRUE(view->Content->ActiveSelf());
  EXPECT_EQ(view->TitleText->GetText(), "Try the quiz");

  // The popup has already activated its banner, so this repeated call has to find the existing
  // view and not add another.
  EndGameNeighbours::Current().SetCustomBannerActive(true);
  EXPECT_EQ(popup.CustomBanner()->GetComponentsInChildren<FirebaseAdBanner>(true).size(), 1U)
      << "one view per popup";

  const int coins = DataManager::Coins();
  view->Click();
  // Only the first click pays, 30 coins. Paying for both clicks, or once for each subscription,
  // would give 60, and both together 120.
  view->Click();
  EXPECT_EQ(DataManager::Coins(), coins + 30) << "one subscription, one first click";
}

}  // namespace
