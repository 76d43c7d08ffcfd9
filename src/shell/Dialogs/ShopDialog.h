// The shop popup: the daily bundle of the edition, coins for a rewarded video, and the remove-ads tile with
// the paid coin tiles, which buy through the store.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class ShopDialog : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "ShopPopup";
  // The rewarded video's placement and the purpose its coins are paid with.
  static constexpr std::string_view kVideoPlacement = "shop";
  static constexpr std::string_view kVideoRewardPurpose = "video_ads_reward";
  static constexpr int kCoins1Amount = 5;
  static constexpr std::string_view kRemoveAdsProductId = "remove_ads";
  // The purpose of coins bought with money.
  static constexpr std::string_view kPurchasePurpose = "iap_coins";

  // Shows the shop; nullptr when it cannot be made. The pointer is valid until the popup is destroyed.
  static ShopDialog* Show();
  // The shop shown last, or nullptr once it is gone.
  static ShopDialog* Instance();
  // The message that purchases are not available, for a paid tile whose purchase failed.
  static void ShowPurchasesNotAvailable();
  // Buys `productId` for a paid tile: `onPurchased` runs once it is bought, a failure tells the player, a
  // cancel does nothing. Neither may hold on to the shop, which may have closed by then.
  static void BuyProduct(std::string_view productId, std::function<void()> onPurchased);

  std::string Name() const override { return std::string(kName); }
  // Tiles by the remove-ads flag, the background of the screen behind, and the screen hit.
  void ShowInternal() override;
  void CloseClick() { HideInternal(); }

  // The video handlers touch only the stored records, not the popup: a video may end after the shop closed,
  // and its coins must still be paid or dropped.
  // Stores the pending video coins (remote "rewarded_video_coins_number") before the video starts.
  static void OnRewardedVideoClicked();
  // Stores a pending delivery of kCoins1Amount coins, as the video tile does.
  static void OnCoins1Clicked();
  // Pays every pending delivery.
  static void OnRewardedAdCompletedHandler();
  // Drops the pending coins.
  static void OnRewardedAdInterruptedHandler();

  void AdsRemoved();
  void UpdateTilesVisibility();

  const engine::GameObject& RemoveAdsTile() const { return *_removeAdsTile; }
  const engine::GameObject& OtherContainer() const { return *_otherContainer; }
  const engine::GameObject& DailyBundleKvxContent() const { return *_dailyBundleKvxContent; }
  const engine::GameObject& DailyBundleKvxcContent() const { return *_dailyBundleKvxcContent; }
  const engine::Text& VideoCoinsText() const { return *videoCoinsText; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Back from the background: the rate reward the player may be waiting for.
  void OnApplicationPause(bool paused) override;

 private:
  engine::Handle<engine::Image> _background;
  engine::Handle<engine::GameObject> _otherContainer;
  engine::Handle<engine::GameObject> _dailyBundleKvxContent;
  engine::Handle<engine::GameObject> _dailyBundleKvxcContent;
  engine::Handle<engine::GameObject> _removeAdsTile;
  engine::Handle<engine::Text> videoCoinsText;
};
