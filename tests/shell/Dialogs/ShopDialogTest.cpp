// The shop as a player meets it: which tiles it shows by edition and by the remove-ads flag, the coins a
// rewarded video pays or drops, and the paid tiles, which buy through the store.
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
#include "shell/Purchases.h"
#include "shell/RewardedVideo.h"
#include "shell/StaticBackground.h"

namespace shelltest {
namespace {

// A rewarded video, always available, that waits for the test to end it.
class ScriptedVideo : public RewardedVideo {
 public:
  // A press records the placement, runs onReadyPress and then keeps the two ending handlers, so
  // the video counts as playing until the test calls completed or interrupted. The placement is
  // copied into a string because the view may not outlive this call.
  void Attach(engine::Button& button, std::string_view placement, Handlers handlers) override {
    button.OnClick().Subscribe(button, [this, placement = std::string(placement), handlers] {
      placements.push_back(placement);
      handlers.onReadyPress();
      completed = handlers.onCompleted;
      interrupted = handlers.onInterrupted;
    });
  }
  std::vector<std::string> placements;
  // Both are empty until a press fills them, and calling an empty std::function throws, so a test
  // must tap Watch first.
  std::function<void()> completed;
  std::function<void()> interrupted;
};

// A store that answers every buy at once with the test's result.
class ScriptedPurchases : public Purchases {
 public:
  // The result is handed over before Buy returns, so its effects belong to the tap that asked for
  // it. The product is recorded whatever the result, which lets canceled and failed buys be
  // checked too.
  void Buy(std::string_view productId, std::function<void(Result)> done) override {
    products.emplace_back(productId);
    done(result);
  }
  // Read at the moment of the buy, so it has to be set before the tile is tapped.
  Result result = Result::Purchased;
  std::vector<std::string> products;
};

class ShopDialogTest : public PopupFixture {
 protected:
  ShopDialog& OpenShop() {
    ShopDialog* shop = ShopDialog::Show();
    EXPECT_NE(shop, nullptr);
    Settle();
    return *shop;
  }
  // The path starts below the scrolled content: "VideoTile/Watch" becomes
  // "Tiles/Content/VideoTile/Watch".
  static engine::GameObject& Tile(const ShopDialog& shop, const std::string& path) {
    return Child(shop.gameObject(), "Tiles/Content/" + path);
  }
  // Reads the promise from the settings store. It is kept apart from the balance in
  // DataManager::Coins, which moves only when the promise is paid.
  static int PendingCoins() { return engine::Settings::Current().GetInt("RI_Coin_PendingDeliveryQuantity"); }
};

TEST_F(ShopDialogTest, RemovedAdsHideTheRemoveAdsTileAndThePaidTiles) {
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "ShopPopup");
  EXPECT_TRUE(shop.RemoveAdsTile().ActiveSelf());
  EXPECT_TRUE(shop.OtherContainer().ActiveSelf());

  // Called with the shop still open, to see its tile go without a new show. The container of paid
  // tiles is checked on the next open instead.
  AdsRemovedFlag::SetAdsRemoved();
  EXPECT_EQ(engine::Settings::Current().GetInt("AdsRemoved"), 1);
  EXPECT_FALSE(shop.RemoveAdsTile().ActiveSelf()) << "at once, while the shop is open";

  ShopDialog& again = OpenShop();
  EXPECT_FALSE(again.RemoveAdsTile().ActiveSelf());
  EXPECT_FALSE(again.OtherContainer().ActiveSelf());
}

TEST_F(ShopDialogTest, TheShopTakesThePictureBehindTheMenu) {
  StaticBackground& menu = StaticBackground::Build(engine::Widgets::CreateCanvas("Menu").gameObject());
  // The picture is set before the shop opens, as the shop takes over the one it finds at that
  // time.
  menu.activeBackground()->SetSprite("menu_background_3");
  ShopDialog& shop = OpenShop();
  const auto* background = Child(shop.gameObject(), "Background").GetComponent<engine::Image>();
  EXPECT_EQ(background->SpriteName(), "menu_background_3");
}

TEST_F(ShopDialogTest, EachEditionShowsOnlyItsOwnDailyBundle) {
  for (int edition : {0, 1}) {
    SCOPED_TRACE(edition);
    // The edition is chosen before the shop opens. Both contents are checked in each pass, so
    // edition 0 must show the first and hide the second, and edition 1 the reverse.
    UseEdition(edition);
    ShopDialog& shop = OpenShop();
    EXPECT_EQ(shop.DailyBundleKvxContent().ActiveSelf(), edition == 0);
    EXPECT_EQ(shop.DailyBundleKvxcContent().ActiveSelf(), edition == 1);
  }
}

TEST_F(ShopDialogTest, ACompletedVideoPaysTheRemoteCoinsAndAnInterruptedOneNothing) {
  auto video = std::make_shared<ScriptedVideo>();
  // Installed before the shop opens, so that its Watch button is attached to this video and not to
  // the default one.
  RewardedVideo::Use(video);
  const int coins = DataManager::Coins();
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(shop.VideoCoinsText().GetText(), "+60");

  Tap(Tile(shop, "VideoTile/Watch"));
  EXPECT_EQ(video->placements, std::vector<std::string>{"shop"});
  EXPECT_EQ(PendingCoins(), 60) << "stored before the video plays, so a crash loses nothing";
  // Ending early removes the promise of 60 and leaves the balance alone, so the key is gone and
  // not merely zero.
  video->interrupted();
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));

  // The second video ends after the shop has closed, so the completion handler must pay without
  // relying on an open popup.
  Tap(Tile(shop, "VideoTile/Watch"));
  shop.CloseClick();
  Settle();
  video->completed();
  EXPECT_EQ(DataManager::Coins(), coins + 60) << "paid even though the shop has closed";
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));
  const std::vector<std::string> changes = Sent("resource_change");
  // Two videos were started but only the completed one may report a change; the interrupted one
  // sends nothing.
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_NE(changes[0].find(R"("purpose":"video_ads_reward")"), std::string::npos) << changes[0];
}

TEST_F(ShopDialogTest, TheVideoPaysTheRemoteNumberOfCoins) {
  // 80 differs from the 60 shown without a remote value, so neither the label nor the payment can
  // pass by using the default.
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
  // No scripted video is installed here, so the press meets the default one. It must not leave
  // even a pending amount behind.
  Tap(Tile(shop, "VideoTile/Watch"));
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_FALSE(engine::Settings::Current().HasKey("RI_Coin_PendingDeliveryQuantity"));
}

TEST_F(ShopDialogTest, TheSmallCoinsVideoPromisesFiveCoins) {
  // Runs with no shop open: the handler alone stores the amount together with its purpose.
  ShopDialog::OnCoins1Clicked();
  EXPECT_EQ(PendingCoins(), 5);
  EXPECT_EQ(engine::Settings::Current().GetString("RI_Coin_PendingDeliveryPurpose"), "video_ads_reward");
}

TEST_F(ShopDialogTest, WithoutAStorePaidTilesSayPurchasesAreNotAvailable) {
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
    // Both popups are closed before the next tile, so the message found in the next pass was
    // opened by that tile's own press.
    MessageDialog::Instance()->OnOkClick();
    shop.CloseClick();
    Settle();
  }
}

TEST_F(ShopDialogTest, PaidTilesBuyTheirProductAndCreditItOnlyOncePurchased) {
  // coins is the expected gain, not a balance. Only a failed buy brings up the message; a canceled
  // one ends silently and credits nothing.
  struct Case {
    const char* tile;
    Purchases::Result result;
    const char* product;
    int coins;
    bool adsRemoved;
    bool failureMessage;
  };
  const Case cases[] = {
      {"Other/Coins500/Buy", Purchases::Result::Purchased, "coins_500", 500, false, false},
      {"Other/Coins3000/Buy", Purchases::Result::Canceled, "coins_3000", 0, false, false},
      {"Other/Coins1200/Buy", Purchases::Result::Failed, "coins_1200", 0, false, true},
      {"RemoveAdsTile/Buy", Purchases::Result::Canceled, "remove_ads", 0, false, false},
      {"RemoveAdsTile/Buy", Purchases::Result::Purchased, "remove_ads", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tile) + " " + std::to_string(static_cast<int>(c.result)));
    // Comes first in each pass, ahead of the store and the shop. The checks below count events for
    // one case alone: the first case expects one resource_change and the second none.
    UseEdition(0);
    auto store = std::make_shared<ScriptedPurchases>();
    store->result = c.result;
    Purchases::Use(store);
    const int coins = DataManager::Coins();
    ShopDialog& shop = OpenShop();
    Tap(Tile(shop, c.tile));
    Settle();
    EXPECT_EQ(store->products, std::vector<std::string>{c.product});
    EXPECT_EQ(DataManager::Coins(), coins + c.coins);
    EXPECT_EQ(AdsRemovedFlag::IsAdsRemoved(), c.adsRemoved);
    EXPECT_EQ(MessageDialog::Instance() != nullptr, c.failureMessage);
    const std::vector<std::string> changes = Sent("resource_change");
    // An assert, because the next check reads the first element and must not run on an empty list.
    ASSERT_EQ(changes.size(), c.coins > 0 ? 1U : 0U);
    if (c.coins > 0) {
      EXPECT_NE(changes[0].find(R"("purpose":"iap_coins")"), std::string::npos) << changes[0];
    }
  }
}

TEST_F(ShopDialogTest, ReturningFromTheBackgroundPaysAWaitingRateReward) {
  OpenShop();
  // Raised after the shop has opened, so that the payment can only come from the return to the
  // foreground.
  DataManager::SetUserWaitForGiftCoins(true);
  const int coins = DataManager::Coins();
  Run().Pause(true);
  Run().Pause(false);
  EXPECT_FALSE(DataManager::UserWaitForGiftCoins());
  // The gain is whatever the remote config gives for the rating reward, with 0 when it has no
  // value. The waiting flag must be down by then, so the reward is no longer owed.
  EXPECT_EQ(DataManager::Coins(), coins + RCManager::GetInt("rate_motivation_coins_number", 0));
}

}  // namespace
}  // namespace shelltest
