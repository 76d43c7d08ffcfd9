// The advertising calls of the screens below the ads: the shell's video buttons, the banner's state for the
// safe area, the menu's and the game screen's banner, and the end-of-level interstitial.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "shell/AdBanner.h"
#include "shell/RewardedVideo.h"

namespace app {

// The shell's video buttons run the video button's flow; the screen's press comes first, while a video can
// be shown, so nothing is promised for a press that starts none.
class ButtonRewardedVideo final : public RewardedVideo {
 public:
  void Attach(engine::Button& button, std::string_view placement, Handlers handlers) override;
};

class ManagerAdBanner final : public AdBanner {
 public:
  BannerState State() override;
};

// Keeps a screen stretched over its canvas but clear of the banner strip while one is shown, at the edge
// the settings asset puts it: the banner is drawn over the game, so without this room it covers the
// screen's bottom row of controls.
class BannerRoom final : public engine::Component {
 protected:
  void Update() override;

 private:
  float room_ = -1;
};

// The ads manager's calls, ignored while it does not exist.
class AdsCalls {
 public:
  static void HideBanner();
  static void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay);
  static void ShowInterstitialAdIfNeeded(std::string_view placement);
  // The game screen's coins offer, when the screen has one.
  static void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins);
  static void ResetAndHideRewardOffer();
  // The end-of-level popup's promotion banner: its view ("end_game") is made in the popup's banner object the
  // first time the popup switches it on, and then loads by itself.
  static void SetEndGameCustomBannerActive(bool active);
  // Player data takes the promotion banners' first-click coins; a repeated call replaces the subscription.
  static void SubscribePromotionCoins();
};

}  // namespace app
