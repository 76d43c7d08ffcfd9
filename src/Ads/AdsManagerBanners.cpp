// The run's one banner: its unit and creation, the screens' shows and hides with their delays, its height.
#include "Ads/AdsManager.h"
#include "Ads/AdsManagerState.h"
#include "core/QVSettings.h"
#include "shell/AdsRemovedFlag.h"

namespace {

// Picks the banner's ad unit, creates the banner through Amazon or the Max client, and turns it on
// and off. The chosen unit and the shown flag live in AdsManagerState, and a show reaches the
// client only once a unit is stored there. The names below are timer keys: delayed calls are
// started under them, a show cancels a waiting hide, and a hide cancels waiting shows.
constexpr const char* kShowBannerCall = "ShowBanner";
constexpr const char* kHideBannerCall = "HideBanner";
constexpr const char* kWaitingShowCall = "ShowBannerIfLoadedAndNotRemoved";

}  // namespace

void AdsManager::InitializeBannerAds() {
  AdsManagerState::Current().requestedBannerAdUnit = SuitableBannerAdUnit();
  EnsureAmazonInitialized();
  if (UseAmazonForBanner() && RequestAmazonBanner()) {
    return;
  }
  CreateMaxBannerAd();
}

// Does nothing without a unit or once the banner exists. The flag is set only at the end, so a
// call made with no unit leaves a later call free to create the banner.
void AdsManager::CreateMaxBannerAd() {
  const std::optional<std::string>& unit = RequestedBannerAdUnit();
  if (!unit || _isMaxBannerCreated) {
    return;
  }
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  services::MaxSdk::CreateBanner(*unit, static_cast<services::MaxBannerPosition>(settings.bannerPosition));
  // Adaptive banners vary in height, while BannerHeight knows only two fixed values.
  services::MaxSdk::SetBannerExtraParameter(*unit, "adaptive_banner", "false");
  if (settings.setColor) {
    services::MaxSdk::SetBannerBackgroundColor(*unit, settings.bgBannerColor);
  }
  _isMaxBannerCreated = true;
}

bool AdsManager::ShowBannerIfPermitted(std::string_view placement, float delayToShow) {
  if (!IsShowingPermitted(AdType::BANNER, placement)) {
    return false;
  }
  // The true returned below means that the show was scheduled, not that the banner is up.
  Invoke(kShowBannerCall, delayToShow, [this] { ShowBanner(); });
  return true;
}

// The wait is cancelled by HideBanner too, so a screen left within the delay gets no banner over the next.
void AdsManager::ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) {
  // Removal and readiness are tested when the wait ends, not when it starts. The placement is
  // copied because the caller's text may be gone by then.
  Invoke(kWaitingShowCall, delay, [this, placement = std::string(placement)] {
    if (!AdsRemovedFlag::IsAdsRemoved() && CanShow(AdType::BANNER, placement)) {
      ShowBanner();
    }
  });
}

void AdsManager::ShowBanner() {
  // Without this, a delayed hide still waiting from earlier would take down the banner shown now.
  CancelInvoke(kHideBannerCall);
  AdsManagerState& state = AdsManagerState::Current();
  if (state.requestedBannerAdUnit) {
    services::MaxSdk::ShowBanner(*state.requestedBannerAdUnit);
  }
  state.isBannerShowed = true;
}

void AdsManager::HideBanner() {
  AdsManagerState& state = AdsManagerState::Current();
  if (!state.requestedBannerAdUnit) {
    return;
  }
  CancelInvoke(kShowBannerCall);
  CancelInvoke(kWaitingShowCall);
  services::MaxSdk::HideBanner(*state.requestedBannerAdUnit);
  state.isBannerShowed = false;
}

void AdsManager::HideBanner(float delay) {
  Invoke(kHideBannerCall, delay, [this] { HideBanner(); });
}

float AdsManager::BannerHeight() {
  return services::MaxSdk::IsTablet() ? 90.0F : 50.0F;
}
