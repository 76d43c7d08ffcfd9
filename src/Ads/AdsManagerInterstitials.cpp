// Interstitials: set-up and loads with their back-off, the pacing gate, the show and the client's callbacks.
#include <algorithm>
#include <cmath>

#include "Ads/AdsManager.h"
#include "Ads/AdsManagerState.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "lang/Format.h"
#include "lang/NumberText.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;

namespace {

// Loads interstitials, decides when one may follow the last, shows it and reacts to the ad
// client's callbacks. ShowInterstitialAdIfNeeded applies the pacing and hands over to
// ShowInterstitialAdIfLoadedAndNotRemoved, which restarts the timer, and then to
// ShowInterstitialAdsIfCan, which calls the client; entering further down the chain skips the
// earlier checks. After an ad is hidden or fails to display, the next load starts without a wait,
// while a failed load is retried after a growing one. The timer and the first-ad flag sit in
// AdsManagerState, where rewarded videos change them too.
constexpr int kLongestBackOffExponent = 6;

}  // namespace

// The handlers are subscribed before the first load, so its result cannot arrive unheard.
void AdsManager::InitializeInterstitialAds() {
  services::MaxAdEvents& events = services::MaxSdk::Interstitial();
  events.OnAdLoadedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnInterstitialLoadedEvent(unit, info); });
  events.OnAdLoadFailedEvent.Subscribe(*this, [this](std::string unit, services::MaxErrorInfo error) {
    OnInterstitialLoadFailedEvent(unit, error);
  });
  events.OnAdDisplayedEvent.Subscribe(*this, [this](std::string unit, services::MaxAdInfo info) {
    OnInterstitialDisplayedEvent(unit, info);
  });
  events.OnAdClickedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnInterstitialClickedEvent(unit, info); });
  events.OnAdHiddenEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnInterstitialHiddenEvent(unit, info); });
  events.OnAdDisplayFailedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxErrorInfo error, services::MaxAdInfo info) {
        OnInterstitialAdFailedToDisplayEvent(unit, error, info);
      });
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  AdsManagerState& state = AdsManagerState::Current();
  state.requestedInterstitialAdUnit = SuitableInterstitialAdUnit();
  EnsureAmazonInitialized();
  if (UseAmazonForInterstitial() && _amazonInterstitialFirstLoad) {
    // The flag falls before the request, so a refused request goes on to Max below and later
    // loads, retries included, go straight to Max.
    _amazonInterstitialFirstLoad = false;
    if (RequestAmazonInterstitial()) {
      return;
    }
  }
  if (state.requestedInterstitialAdUnit) {
    services::MaxSdk::LoadInterstitial(*state.requestedInterstitialAdUnit);
  }
}

// With an interval of 30 and a show index of 4, x is 0.4, m is 0.85 and the product is 25.5, cut
// to a wait of 25. At index 0 the wait is 22, and from 10 on it is the full 30. False means that
// no ad was started, whether the pacing or a later check refused it.
bool AdsManager::ShowInterstitialAdIfNeeded(std::string_view placement) {
  AdsManagerState& state = AdsManagerState::Current();
  const int b = static_cast<int>(std::trunc(AdConfig().GetShowInterval(placement)));
  const int n = InSessionShowIndex(AdType::INTERSTITIAL);
  // Single precision throughout, as the pacing was tuned with it.
  const float x = static_cast<float>(n) / 10.0F;
  // The factor climbs from 0.75 to 1 over the first ten shows; the cap keeps the wait from growing
  // past the configured interval after that.
  const float m = x < 0 ? 0.75F : 0.75F + 0.25F * std::min(x, 1.0F);
  const float product = static_cast<float>(b) * m;
  const int scaled = static_cast<int>(std::trunc(product));
  Debugging::Console::Log("ShowInterstitialAdIfNeeded 1. " +
                          lang::NumberText::ToString(state.timeFromShowCounter) + " " +
                          std::to_string(scaled) + " " +
                          (state.timeFromShowCounter >= static_cast<float>(scaled) ? "True" : "False"));
  Debugging::Console::Log("ShowInterstitialAdIfNeeded 2. " +
                          lang::NumberText::ToString(state.timeFromSessionStart));
  // This gate limits the average over the session: at interval 30 and index 4, more than 120 must
  // have passed since the session began, even if the wait since the last ad is over.
  if (!(state.timeFromSessionStart > static_cast<float>(b * n))) {
    return false;
  }
  // Until a first ad has been shown, the wait is the remote value, unscaled, with 0 as the
  // fallback. A rewarded video also ends this phase when TAKE_BREAK_AFTER_RV is on.
  const int pause =
      state.firstAdShowed ? scaled : RCManager::GetInt(RCManager::PROMO_SHOW_FIRST_INTERSTITIAL_DELAY, 0);
  if (state.timeFromShowCounter >= static_cast<float>(pause)) {
    return ShowInterstitialAdIfLoadedAndNotRemoved(placement);
  }
  return false;
}

void AdsManager::ShowInterstitialAdIfNeededDelayed(float delay, std::string_view placement) {
  Debugging::Console::Log("ShowInterstitialAdIfNeededDelayed");
  // The pacing is judged when the delay ends, so an ad shown meanwhile counts against this one.
  // The result is dropped, and the caller never learns whether an ad came up.
  Invoke("ShowInterstitialAdIfNeededDelayed", delay,
         [this, placement = std::string(placement)] { ShowInterstitialAdIfNeeded(placement); });
}

bool AdsManager::ShowInterstitialAdIfLoadedAndNotRemoved(std::string_view placement) {
  if (!IsShowingPermitted(AdType::INTERSTITIAL, placement)) {
    return false;
  }
  AdsManagerState& state = AdsManagerState::Current();
  // Both values change before the show itself is tried; a refusal above leaves the pacing as it
  // was.
  state.firstAdShowed = true;
  state.timeFromShowCounter = 0;
  return ShowInterstitialAdsIfCan(placement);
}

// A direct call here neither consults IsShowingPermitted nor restarts the pacing timer; CanShow is
// its only check.
bool AdsManager::ShowInterstitialAdsIfCan(std::string_view placement) {
  if (!CanShow(AdType::INTERSTITIAL, placement)) {
    return false;
  }
  AdsManagerState& state = AdsManagerState::Current();
  // Listeners hear of the start before the client is called. The hidden and failed-to-display
  // handlers send the matching OnAdFinished.
  OnAdStarted().Invoke();
  // Counted when the show is requested, not when the client reports the ad as displayed.
  ++state.inSessionShowIndexes[AdType::INTERSTITIAL];
  services::MaxSdk::ShowInterstitial(*state.requestedInterstitialAdUnit, placement);
  return true;
}

bool AdsManager::TryShowInterstitialAdIfNeeded(std::string_view placement) {
  return ShowInterstitialAdIfNeeded(placement);
}

bool AdsManager::TryShowInterstitialAdIfLoadedAndNotRemoved(std::string_view placement) {
  return ShowInterstitialAdIfLoadedAndNotRemoved(placement);
}

bool AdsManager::TryShowInterstitialAdsIfCan(std::string_view placement) {
  return ShowInterstitialAdsIfCan(placement);
}

// Compares with the whole interval, without the scaling or the first-ad delay of
// ShowInterstitialAdIfNeeded. At interval 30, index 0 and a timer of 25 this says false, although
// the scaled wait of 22 is already over.
bool AdsManager::IsShowIntervalPassed(std::string_view placement) {
  return TimeFromShowCounter() >= std::trunc(AdConfig().GetShowInterval(placement));
}

void AdsManager::OnInterstitialLoadedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo) {
  OnMainThread([adUnitId, adInfo] {
    // A successful load ends the back-off, so the next failure starts again from the 2 s wait.
    AdsManagerState::Current().retryInterstitialAttempt = 0;
    Debugging::Console::Log(lang::Format("Interstitial Loaded. adUnitId: {0}, Revenue: {1}", adUnitId,
                                         lang::NumberText::ToString(adInfo.Revenue)));
    Analytics::LogAdLoaded(AdType::INTERSTITIAL, &adInfo, GetActualECPMSMA(AdType::INTERSTITIAL),
                           GetNormilizedECPMSMA(AdType::INTERSTITIAL),
                           InSessionShowIndex(AdType::INTERSTITIAL));
  });
}

void AdsManager::OnInterstitialLoadFailedEvent(const std::string&, const services::MaxErrorInfo& errorInfo) {
  OnMainThread([this, errorInfo] {
    Posted([this, errorInfo] {
      Analytics::LogAdLoadFailed(AdType::INTERSTITIAL, &errorInfo, InSessionShowIndex(AdType::INTERSTITIAL));
      const int attempt = ++AdsManagerState::Current().retryInterstitialAttempt;
      // The attempt is raised first, so the waits run 2, 4, 8 and on to 64 s at the sixth failure
      // in a row, then stay at 64.
      const double wait = std::pow(2.0, std::min(kLongestBackOffExponent, attempt));
      Debugging::Console::Log("Interstitial load failed; retry in " + lang::NumberText::ToString(wait) +
                              " s");
      Invoke("LoadInterstitial", wait, [this] { LoadInterstitial(); });
    });
  });
}

void AdsManager::OnInterstitialDisplayedEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] {
    Analytics::LogAdView(AdType::INTERSTITIAL, &adInfo, GetPrevECPMSMA(AdType::INTERSTITIAL),
                         GetNormilizedECPMSMA(AdType::INTERSTITIAL),
                         InSessionShowIndex(AdType::INTERSTITIAL));
    Posted([this] { adDisplayedEvent_.Invoke(); });
  });
}

void AdsManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const services::MaxErrorInfo&,
                                                      const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] {
    Posted([this, adInfo] {
      Analytics::LogAdFailedToDisplay(AdType::INTERSTITIAL, &adInfo, GetPrevECPMSMA(AdType::INTERSTITIAL),
                                      GetNormilizedECPMSMA(AdType::INTERSTITIAL),
                                      InSessionShowIndex(AdType::INTERSTITIAL));
      // An ad that failed to display was already announced by OnAdStarted, so listeners need this
      // to end whatever they began then.
      OnAdFinished().Invoke();
      // This reload takes no back-off and leaves the attempt count alone; only failed loads raise
      // it.
      LoadInterstitial();
      Debugging::Console::Log("Interstitial ad failed to display");
    });
  });
}

void AdsManager::OnInterstitialClickedEvent(const std::string&, const services::MaxAdInfo&) {}

// No reward follows an interstitial: a rewarded video's listener would take it as its own video's reward.
void AdsManager::OnInterstitialHiddenEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] {
    Posted([adInfo] {
      Analytics::LogAdHidden(AdType::INTERSTITIAL, &adInfo, GetPrevECPMSMA(AdType::INTERSTITIAL),
                             GetNormilizedECPMSMA(AdType::INTERSTITIAL),
                             InSessionShowIndex(AdType::INTERSTITIAL));
      OnAdFinished().Invoke();
    });
    // The reload stands outside the posted step, so it does not hang on the listeners of
    // OnAdFinished. The posted log keeps its own copy of the closed ad's info.
    LoadInterstitial();
    Debugging::Console::Log(
        lang::Format("Interstitial Hidden. Revenue: {0}", lang::NumberText::ToString(adInfo.Revenue)));
  });
}
