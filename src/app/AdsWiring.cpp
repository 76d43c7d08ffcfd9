// The screens' advertising calls, answered by the ads manager once it exists.
#include "app/AdsWiring.h"

#include <string>

#include "Ads/AdsManager.h"
#include "Ads/FirebaseAdBanner.h"
#include "Ads/RewardView.h"
#include "Ads/RewardedVideoButton.h"
#include "core/QVSettings.h"
#include "engine/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"

namespace app {
namespace {

// The offer is built on the game screen, so it is found there.
RewardView* GameScreenOffer() {
  // Null both without a game screen and when that screen holds no offer, so the callers need just
  // one check.
  GameDialog* screen = GameDialog::Instance();
  return screen != nullptr ? screen->gameObject().GetComponentInChildren<RewardView>(true) : nullptr;
}

constexpr std::string_view kEndGamePromotionPlacement = "end_game";

// Kept in the process state so that the subscription outlives the call that makes it. There is one
// slot, which is why a second assignment drops the earlier listener instead of paying the coins
// twice.
struct PromotionCoins {
  engine::Subscription subscription;
};

}  // namespace

void ButtonRewardedVideo::Attach(engine::Button& button, std::string_view placement, Handlers handlers) {
  RewardedVideoButton& video = RewardedVideoButton::AddTo(button, placement);
  engine::Handle<RewardedVideoButton> handle = video;
  // The handler is copied into the listener because `handlers` ends with this call, while presses
  // come later.
  button.OnClick().Subscribe(video, [handle, onReadyPress = handlers.onReadyPress] {
    if (handle->IsReady() && onReadyPress) {
      onReadyPress();
    }
    // Reached when no video is ready too, so the button's own flow still gets the press.
    handle->OnRewardedVideoWatchPressed();
  });
  // Both result handlers are optional; calling an empty std::function would throw, so an empty one
  // is not subscribed.
  if (handlers.onCompleted) {
    video.OnRewardedVideoCompleted().Subscribe(video, handlers.onCompleted);
  }
  if (handlers.onInterrupted) {
    video.OnRewardedVideoInterrupted().Subscribe(video, handlers.onInterrupted);
  }
}

AdBanner::BannerState ManagerAdBanner::State() {
  BannerState state;
  state.initialized = AdsManager::Initialized();
  state.shown = AdsManager::IsBannerShowed();
  // Without a manager the height stays at the default of BannerState.
  if (AdsManager* manager = AdsManager::Instance()) {
    state.height = manager->BannerHeight();
  }
  return state;
}

void BannerRoom::Update() {
  const AdBanner::BannerState banner = AdBanner::Current().State();
  // Dpi / 160 turns density-independent units into pixels, and the scale factor turns pixels into
  // canvas units: a height of 50 at 320 dpi is 100 pixels, or 50 units at a scale of 2.
  const float room = banner.initialized && banner.shown
                         ? banner.height * engine::DeviceScreen::Dpi() / 160 / engine::Screen::ScaleFactor()
                         : 0;
  // Skips the layout on frames where nothing changed. room_ starts at -1, which a room of 0 does
  // not equal, so the first frame lays the screen out even without a banner.
  if (room == room_) {
    return;
  }
  room_ = room;
  // The positions come in rows of three: top, centre, bottom; a centred banner leaves both edges alone.
  const int row = static_cast<int>(QVSettings::InstanceOrDefaults().bannerPosition) / 3;
  // Position 7 gives row 2 and insets the bottom; position 1 gives row 0 and insets the top;
  // position 4 gives row 1 and insets neither.
  engine::RectTransform::Of(gameObject()).Stretch(0, row == 2 ? room : 0, 0, row == 0 ? room : 0);
}

void AdsCalls::HideBanner() {
  if (AdsManager* manager = AdsManager::Instance()) {
    manager->HideBanner();
  }
}

void AdsCalls::ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) {
  if (AdsManager* manager = AdsManager::Instance()) {
    manager->ShowBannerIfLoadedAndNotRemoved(placement, delay);
  }
}

void AdsCalls::ShowInterstitialAdIfNeeded(std::string_view placement) {
  if (AdsManager* manager = AdsManager::Instance()) {
    manager->ShowInterstitialAdIfNeeded(placement);
  }
}

void AdsCalls::ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) {
  if (RewardView* offer = GameScreenOffer()) {
    offer->ShowDelayed(delay, duration, minIntervalFromClick, coins);
  }
}

void AdsCalls::ResetAndHideRewardOffer() {
  if (RewardView* offer = GameScreenOffer()) {
    offer->ResetAndHide();
  }
}

// Passing false changes nothing here. A view found under the banner object means an earlier call
// built it, so repeated calls add no second one.
void AdsCalls::SetEndGameCustomBannerActive(bool active) {
  EndGameDialog* popup = EndGameDialog::Instance();
  engine::GameObject* banner = popup != nullptr ? popup->CustomBanner() : nullptr;
  if (!active || banner == nullptr || banner->GetComponentInChildren<FirebaseAdBanner>(true) != nullptr) {
    return;
  }
  // The view draws its own panel; the popup's stand-in look would show around it while it loads.
  if (auto* look = banner->GetComponent<engine::Image>()) {
    look->SetEnabled(false);
  }
  // Done before Build, so that the new view's own objects are not switched off with the old
  // children.
  for (engine::GameObject* child : banner->Children()) {
    child->SetActive(false);
  }
  FirebaseAdBanner::Build(*banner, kEndGamePromotionPlacement);
}

void AdsCalls::SubscribePromotionCoins() {
  engine::Process::Current().State<PromotionCoins>().subscription =
      FirebaseAdBanner::OnRewardedActionPerformed().Subscribe(
          [](int coins, const std::string& placement, const std::string& banner) {
            DataManager::OnRewardedActionPerformed(coins, placement, banner);
          });
}

}  // namespace app
