// The shop as a player meets it: which tiles it shows by edition and by the remove-ads flag, the coins a
// rewarded video pays or drops, and the paid tiles that say purchases are not available.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/AdsRemovedFlag.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/PopupFixture.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/RewardedVideo.h"
#include "shell/StaticBackground.h"

namespace shelltest {
namespace {

// A rewarded video, always available, that waits for the test to end it.
class ScriptedVideo : public RewardedVideo {
 public:
  void Attach(engine::Button& button, std::string_view placement, Handlers handlers) override {
    button.OnClick().Subscribe(button, [this, placement = std::string(placement), handlers] {
      placements.push_back(placement);
      handlers.onReadyPress();
      completed = handlers.onCompleted;
      interrupted = handlers.onInterrupted;
    });
  }
  std::vector<std::string> placements;
  std::function<void()> completed;
  std::function<void()> interrupted;
};

class ShopDialogTest : public PopupFixture {
 protected:
  ShopDialog& OpenShop() {
    ShopDialog* shop = ShopDialog::Show();
    EXPECT_NE(shop, nullptr);
    Settle();
    return *shop;
  }
  static engine::GameObject& Tile(const ShopDialog& shop, const std::string& path) {
    return Child(shop.gameObject(), "Tiles/Content/" + path);
  }
  static int PendingCoins() { return engine::Settings::Current().GetInt("RI_Coin_PendingDeliveryQuantity"); }
};

TEST_F(ShopDialogTest, RemovedAdsHideTheRemoveAdsTileAndThePaidTiles) {
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "ShopPopup");
  EXPECT_TRUE(shop.RemoveAdsTile().ActiveSelf());
  EXPECT_TRUE(shop.OtherContainer().ActiveSelf());

  AdsRemovedFlag::SetAdsRemoved();
  EXPECT_EQ(engine::Settings::Current().GetInt("AdsRemoved"), 1);
  EXPECT_FALSE(shop.RemoveAdsTile().ActiveSelf()) << "at once, while the shop is open";

  ShopDialog& again = OpenShop();
  EXPECT_FALSE(again.RemoveAdsTile().ActiveSelf());
  EXPECT_FALSE(again.OtherContainer().ActiveSelf());
}

TEST_F(ShopDialogTest, TheShopTakesThePictureBehindTheMenu) {
  StaticBackground& menu = StaticBackground::Build(engine::Widgets::CreateCanvas("Menu").gameObject());
  menu.activeBackground()->SetSprite("menu_background_3");
  ShopDialog& shop = OpenShop();
  const auto* background = Child(shop.gameObject(), "Background").GetComponent<engine::Image>();
  EXPECT_EQ(background->SpriteName(), "menu_background_3");
}

TEST_F(ShopDialogTest, EachEditionShowsOnlyItsOwnDailyBundle) {
  for (int edition : {0, 1}) {
    SCOPED_TRACE(edition);
    UseEdition(edition);
    ShopDialog& shop = OpenShop();
    EXPECT_EQ(shop.DailyBundleKvxContent().ActiveSelf(), edition == 0);
    EXPECT_EQ(shop.DailyBundleKvxcContent().ActiveSelf(), edition == 1);
  }
}

TEST_F(ShopDialogTest, ACompletedVideoPaysTheRemoteCoinsAndAnInterruptedOneNothing) {
  auto video = std::make_shared<ScriptedVideo>();
  RewardedVideo::Use(video);
  const int coins = DataManager::Coins();
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(shop.VideoCoinsText().GetText(), "+60");

  Tap(Tile(shop, "VideoTile/Watch"));
  EXPECT_EQ(video->placements, std::vector<std::string>{"shop"});
  EXPECT_EQ(PendingCoins(), 60) << "stored before the video plays, so a crash loses nothing";
  video->interrupted();
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));

  Tap(Tile(shop, "VideoTile/Watch"));
  shop.CloseClick();
  Settle();
  video->completed();
  EXPECT_EQ(DataManager::Coins(), coins + 60) << "paid even though the shop has closed";
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));
  const std::vector<std::string> changes = Sent("resource_change");
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_NE(changes[0].find(R"("purpose":"video_ads_reward")"), std::string::npos) << changes[0];
}

TEST_F(ShopDialogTest, TheVideoPaysTheRemoteNumberOfCoins) {
  SetRemote("rewarded_video_coins_number", "80");
  auto video = std::make_shared<ScriptedVideo>();
  RewardedVideo::Use(video);
  const int coins = DataManager::Coins();
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(shop.VideoCoinsText().GetText(), "+80");
  Tap(Tile(shop, "VideoTile/Watch"));
  video->completed();
  EXPECT_EQ(DataManager::Coins(), coins + 80);
}

TEST_F(ShopDialogTest, WithoutAdsAPressPromisesNothing) {
  const int coins = DataManager::Coins();
  ShopDialog& shop = OpenShop();
  Tap(Tile(shop, "VideoTile/Watch"));
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));
}

TEST_F(ShopDialogTest, TheSmallCoinsVideoPromisesFiveCoins) {
  ShopDialog::OnCoins1Clicked();
  EXPECT_EQ(PendingCoins(), 5);
  EXPECT_EQ(engine::Settings::Current().GetString("RI_Coin_PendingDeliveryPurpose"), "video_ads_reward");
}

TEST_F(ShopDialogTest, PaidTilesSayPurchasesAreNotAvailable) {
  for (const char* tile : {"RemoveAdsTile/Buy", "Other/Coins500/Buy", "Other/Coins3000/Buy"}) {
    SCOPED_TRACE(tile);
    const int coins = DataManager::Coins();
    ShopDialog& shop = OpenShop();
    Tap(Tile(shop, tile));
    Settle();
    ASSERT_NE(MessageDialog::Instance(), nullptr);
    EXPECT_EQ(MessageDialog::Instance()->Title().GetText(), "Shop");
    EXPECT_EQ(MessageDialog::Instance()->Message().GetText(), "Purchases are not available");
    EXPECT_EQ(DataManager::Coins(), coins);
    EXPECT_FALSE(AdsRemovedFlag::IsAdsRemoved());
    MessageDialog::Instance()->OnOkClick();
    shop.CloseClick();
    Settle();
  }
}

TEST_F(ShopDialogTest, ReturningFromTheBackgroundPaysAWaitingRateReward) {
  OpenShop();
  DataManager::SetUserWaitForGiftCoins(true);
  const int coins = DataManager::Coins();
  Run().Pause(true);
  Run().Pause(false);
  EXPECT_FALSE(DataManager::UserWaitForGiftCoins());
  EXPECT_EQ(DataManager::Coins(), coins + RCManager::GetInt("rate_motivation_coins_number", 0));
}

}  // namespace
}  // namespace shelltest
