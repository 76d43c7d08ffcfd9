// The shop popup, its template, its tiles and the coins of its rewarded video.
#include "shell/Dialogs/ShopDialog.h"

#include <array>
#include <utility>

#include "GameMode/GameModeSettings.h"
#include "core/RCManager.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "shell/AdsRemovedFlag.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ShopDialogNeighbours.h"
#include "shell/Dialogs/ShopItem.h"
#include "shell/Purchases.h"
#include "shell/RewardedVideo.h"
#include "shell/StaticBackground.h"

namespace {

namespace pal = engine::palette;

// Builds the shop as a scrolling list of tiles and decides at each show which of them are visible.
// Coins for a video take two steps: the click stores a pending delivery in DataManager, then
// completion delivers it or an interruption clears it. Purchases go through BuyProduct, which runs
// its action only after a purchased result. OnEnable picks the daily bundle of the current edition
// and follows the ads-removed flag until OnDisable.
struct ShopStatics {
  engine::Handle<ShopDialog> instance;
};

// The coins of the paid tiles; what they would cost is the store's to say.
constexpr std::array<int, 3> kCoinPacks{500, 1200, 3000};

// The tile's caption and the pending reward both take their amount from here, so the number shown
// and the number given have one source. It is read at each call, with 60 as the fallback.
int VideoCoins() {
  return RCManager::GetInt(RCManager::REWARDED_VIDEO_COINS_NUMBER, 60);
}

// A row of the tile list: a panel `height` tall whose width the list sets.
engine::GameObject& CreateTile(engine::GameObject& parent, std::string name, float height) {
  engine::Image& tile = engine::Widgets::CreatePanel(parent, std::move(name), pal::kBoard);
  tile.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(1, height);
  return tile.gameObject();
}

engine::Text& CreateCaption(engine::GameObject& tile, std::string text, float y = 0) {
  engine::Text& caption = engine::Widgets::CreateText(
      tile, "Caption", std::move(text), {.fontSize = 52, .alignment = engine::TextAnchor::MiddleLeft});
  // The icon covers 40 to 150 from the left edge, so a caption starting at 180 leaves 30 between
  // them.
  caption.rectTransform().Place({0, 0.5F}, {180, y}, {440, 120});
  return caption;
}

engine::Button& CreateTileButton(engine::GameObject& tile, std::string name, std::string_view labelTerm,
                                 engine::Color color) {
  engine::Button& button =
      engine::Widgets::CreateButton(tile, std::move(name), engine::Localization::Translate(labelTerm),
                                    {.color = color, .label = {.fontSize = 42}});
  // Placed from the right edge, so the button keeps its margin of 40 whatever width the list gives
  // the tile.
  engine::RectTransform::Of(button.gameObject()).Place({1, 0.5F}, {-40, 0}, {280, 130});
  return button;
}

engine::Image& CreateIcon(engine::GameObject& tile, std::string sprite) {
  engine::Image& icon = engine::Widgets::CreateImage(tile, "Icon", std::move(sprite));
  icon.rectTransform().Place({0, 0.5F}, {40, 0}, {110, 110});
  return icon;
}

// The daily bundle of one edition: a strip the daily-offers feature fills.
engine::GameObject& CreateDailyBundle(engine::GameObject& list, std::string name) {
  engine::GameObject& strip = CreateTile(list, std::move(name), 300);
  engine::Text& caption =
      engine::Widgets::CreateText(strip, "Caption", engine::Localization::Translate("shop_daily_bundle"),
                                  {.alignment = engine::TextAnchor::MiddleLeft});
  caption.rectTransform().Place({0, 1}, {40, -20}, {560, 100});
  // The strip and its caption are made here in any case; the seam only adds the content.
  ShopDialogNeighbours::Current().CreateDailyBundle(strip);
  return strip;
}

}  // namespace

void ShopDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    // Added first, because the tiles below fill its handles and their handlers are subscribed in
    // its name.
    auto& dialog = root.AddComponent<ShopDialog>();
    dialog._background = &engine::Widgets::CreateBackground(root);
    engine::Text& title =
        engine::Widgets::CreateText(root, "Title", engine::Localization::Translate("Shop"), {.fontSize = 80});
    title.rectTransform().Place({0.5F, 1}, {0, -140}, {700, 140});
    PopupLayout::AddCloseButton(root).OnClick().Subscribe(dialog, [&dialog] { dialog.CloseClick(); });

    engine::ScrollRect& scroll = engine::Widgets::CreateScrollView(root, "Tiles", 28);
    scroll.rectTransform().Stretch(60, 60, 60, 260);
    engine::GameObject& list = scroll.Content()->gameObject();
    // Both editions' strips are built, and OnEnable chooses between them, so the template does not
    // depend on the edition.
    dialog._dailyBundleKvxContent = &CreateDailyBundle(list, "DailyBundleKVX");
    dialog._dailyBundleKvxcContent = &CreateDailyBundle(list, "DailyBundleKVXC");

    engine::GameObject& video = CreateTile(list, "VideoTile", 200);
    CreateIcon(video, "coin");
    // Left empty, as ShowInternal writes the current amount at each show.
    dialog.videoCoinsText = &CreateCaption(video, "");
    // The three handlers run on click, on completion and on interruption. They are static and work
    // on DataManager alone, so the outcome of a video does not depend on this popup object.
    RewardedVideo::Current().Attach(
        CreateTileButton(video, "Watch", "shop_watch_video", pal::kGreen), kVideoPlacement,
        {&OnRewardedVideoClicked, &OnRewardedAdCompletedHandler, &OnRewardedAdInterruptedHandler});

    engine::GameObject& removeAds = CreateTile(list, "RemoveAdsTile", 200);
    CreateIcon(removeAds, "shop_no_ads");
    CreateCaption(removeAds, engine::Localization::Translate("shop_remove_ads"));
    CreateTileButton(removeAds, "Buy", "shop_buy", pal::kOrange).OnClick().Subscribe(dialog, [] {
      BuyProduct(kRemoveAdsProductId, &AdsRemovedFlag::SetAdsRemoved);
    });
    dialog._removeAdsTile = &removeAds;

    // The coin tiles get a container of their own, so ShowInternal can show or hide them with one
    // call.
    engine::RectTransform& other = engine::Widgets::CreateElement(list, "Other");
    auto& column = other.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(28);
    column.SetChildForceExpandWidth(true);
    for (int coins : kCoinPacks) {
      // The amount forms the name, the caption and the value passed to Setup: the first tile is
      // "Coins500" and shows 500.
      engine::GameObject& tile = CreateTile(other.gameObject(), "Coins" + std::to_string(coins), 200);
      tile.AddComponent<ShopItem>().Setup(coins, CreateIcon(tile, "coin"),
                                          CreateCaption(tile, std::to_string(coins)),
                                          CreateTileButton(tile, "Buy", "shop_buy", pal::kOrange));
    }
    dialog._otherContainer = &other.gameObject();
  });
}

ShopDialog* ShopDialog::Show() {
  Register();
  ShopDialog* dialog = BasePopup::ShowInternal<ShopDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  // Recorded before ShowInternal, so Instance already finds the popup while it is being filled.
  engine::Process::Current().State<ShopStatics>().instance = dialog;
  dialog->ShowInternal();
  return dialog;
}

ShopDialog* ShopDialog::Instance() {
  return engine::Process::Current().State<ShopStatics>().instance.Get();
}

void ShopDialog::ShowPurchasesNotAvailable() {
  MessageDialog::Show(engine::Localization::Translate("shop_purchase_unavailable_title"),
                      engine::Localization::Translate("shop_purchase_unavailable_message"));
}

void ShopDialog::BuyProduct(std::string_view productId, std::function<void()> onPurchased) {
  // The action moves into the callback, so it outlives this call if the store answers later. It
  // must not be empty, because a purchased result calls it without a test.
  Purchases::Current().Buy(productId, [onPurchased = std::move(onPurchased)](Purchases::Result result) {
    if (result == Purchases::Result::Purchased) {
      onPurchased();
    } else if (result == Purchases::Result::Failed) {
      // Only a failure brings the message; any result other than these two passes silently.
      ShowPurchasesNotAvailable();
    }
  });
}

void ShopDialog::ShowInternal() {
  // Read again at each show. Once ads are removed, both the tile that sells this and the coin
  // tiles disappear.
  const bool adsShown = !AdsRemovedFlag::IsAdsRemoved();
  _removeAdsTile->SetActive(adsShown);
  _otherContainer->SetActive(adsShown);
  videoCoinsText->SetText("+" + std::to_string(VideoCoins()));
  // The screen's own picture, so the shop opens over the same backdrop; the plain gradient where none is.
  if (const StaticBackground* screen = StaticBackground::Instance()) {
    if (const engine::Image* picture = screen->activeBackground()) {
      // Takes over the picture's sprite and tint together, since the sprite alone could look
      // different from the screen behind.
      _background->SetSprite(picture->SpriteName());
      _background->SetColor(picture->Color());
    }
  }
  // Comes last, so the tiles, the amount and the backdrop are set before the popup is shown.
  BaseView::ShowInternal();
}

void ShopDialog::OnRewardedVideoClicked() {
  // Nothing is paid yet. The amount is fixed at the click, so with the fallback 60 coins wait for
  // the video to end.
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, VideoCoins(), kVideoRewardPurpose);
}

void ShopDialog::OnCoins1Clicked() {
  // The same pending route as the video, with a fixed amount in place of the configured one.
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, kCoins1Amount, kVideoRewardPurpose);
}

void ShopDialog::OnRewardedAdCompletedHandler() {
  // Delivers whatever is pending, not only the coins of this video.
  DataManager::DeliverAllPendingItems();
}

void ShopDialog::OnRewardedAdInterruptedHandler() {
  // Clears the pending coins, so a later delivery cannot pay for a video that was broken off.
  // Other kinds of item are not touched.
  DataManager::ResetItemPendingDelivery(ResourceItem::Coin);
}

void ShopDialog::AdsRemoved() {
  // Hides the tile without asking the flag, unlike UpdateTilesVisibility.
  _removeAdsTile->SetActive(false);
}

void ShopDialog::UpdateTilesVisibility() {
  // Works both ways, as it follows the flag's present value and does not assume that ads were just
  // removed.
  _removeAdsTile->SetActive(!AdsRemovedFlag::IsAdsRemoved());
}

void ShopDialog::OnEnable() {
  const GameMode::GameMode edition = GameModeSettings::Instance().GameMode();
  // At most one strip is active; under an edition that is neither of the two, both are hidden.
  _dailyBundleKvxContent->SetActive(edition == GameMode::GameMode::Tamberlyn);
  _dailyBundleKvxcContent->SetActive(edition == GameMode::GameMode::TamberlynCrosswords);
  // OnDisable undoes this, so the popup follows the flag only while it is enabled. While it is
  // hidden a change is not missed, because ShowInternal reads the flag anew.
  AdsRemovedFlag::OnAdsRemoved().Subscribe(*this, [this] { UpdateTilesVisibility(); });
}

void ShopDialog::OnDisable() {
  AdsRemovedFlag::OnAdsRemoved().Unsubscribe(*this);
}

void ShopDialog::OnApplicationPause(bool paused) {
  // Called with true on leaving the app and false on coming back; only the return checks for a
  // reward still owed.
  if (!paused) {
    DataManager::RewardUserIfNeeded();
  }
}
