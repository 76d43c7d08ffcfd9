// Rewarded videos: set-up and loads with their back-off, the day and run caps, the show with the optional
// break it gives interstitials, and the client's callbacks turned into the manager's notifications.
#include <algorithm>
#include <cmath>

#include "Ads/AdsManager.h"
#include "Ads/AdsManagerState.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "lang/Format.h"
#include "lang/NumberText.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;

namespace {

// Loads and shows rewarded videos, counts them, and passes the client's callbacks on to the
// manager's listeners. Two counts are kept: one per day in the engine settings, stored beside its
// day of the year, and one per run in AdsManagerState. A show may also pull back the timer that
// paces interstitials, which is how the two ad types affect each other. Reward, hiding and
// interruption reach listeners as separate notifications, and the next load starts when a video is
// hidden or fails to display.
constexpr std::string_view kShowVideoCounterKey = "ShowVideoCounter";
constexpr std::string_view kLastShowVideoDateKey = "LastShowVideoDate";
constexpr int kLongestBackOffExponent = 6;

}  // namespace

// Reading the count can also write it: on a new day the stored day moves on and the count falls to
// 0. With day 41 and count 5 stored, a read on day 42 stores 42 and 0 and returns 0.
int AdsManager::ShowVideoCounter() {
  engine::Settings& settings = engine::Settings::Current();
  const int today = engine::Time::Now().DayOfYear();
  const int day = LastShowVideoDate();
  const int count = settings.GetInt(kShowVideoCounterKey, 0);
  // A stored day that is no day of a year, or a negative count, starts a new day as well.
  if (day != today || day < 1 || day > 366 || count < 0) {
    SetLastShowVideoDate(today);
    SetShowVideoCounter(0);
    return 0;
  }
  return count;
}

// Writes the count without its day. Read ShowVideoCounter first, as the show does, or the next
// read may find an old day and discard the new count.
void AdsManager::SetShowVideoCounter(int count) {
  engine::Settings::Current().SetInt(kShowVideoCounterKey, count);
}

int AdsManager::LastShowVideoDate() {
  // The fallback of -1 is no day of the year, so the first read on a new installation starts a
  // fresh count.
  return engine::Settings::Current().GetInt(kLastShowVideoDateKey, -1);
}

void AdsManager::SetLastShowVideoDate(int dayOfYear) {
  engine::Settings::Current().SetInt(kLastShowVideoDateKey, dayOfYear);
}

int AdsManager::MaxShowVideoOnDay() {
  return RCManager::GetInt(RCManager::PROMO_SHOW_MAX_VIDEOS_ON_DAY, 0);
}

int AdsManager::MaxShowVideoOnSession() {
  return RCManager::GetInt(RCManager::PROMO_SHOW_MAX_VIDEOS_SESSION, 0);
}

// The timer value that a rewarded video rolls back to, on the same scale as timeFromShowCounter.
// The fallback of 0 makes interstitials wait their whole pause again.
int AdsManager::ResetAfetrRVValue() {
  return RCManager::GetInt(RCManager::RESET_INT_TIMER_AFTER_RV_TO, 0);
}

void AdsManager::RollbackTimeFromLastShow(float toValue) {
  float& counter = AdsManagerState::Current().timeFromShowCounter;
  // The minimum lets the timer only go back: with a target of 10, a timer at 40 becomes 10 but one
  // at 4 stays at 4. A video can therefore lengthen the wait for the next interstitial, never
  // shorten it.
  counter = std::min(toValue, counter);
}

// Returns without a signal when the video cannot be shown, so a caller that needs to know has to
// ask beforehand. Nothing is counted or announced in that case.
void AdsManager::ShowRewardedVideoIfLoaded(std::string_view placement) {
  if (!CanShow(AdType::REWARDED_VIDEO, placement)) {
    return;
  }
  AdsManagerState& state = AdsManagerState::Current();
  if (RCManager::GetBool(RCManager::TAKE_BREAK_AFTER_RV)) {
    // Marking a first ad as shown switches interstitials from their first-ad delay to the scaled
    // interval, against which the rolled-back timer is then measured.
    state.firstAdShowed = true;
    RollbackTimeFromLastShow(static_cast<float>(ResetAfetrRVValue()));
  }
  OnAdStarted().Invoke();
  // The inner read runs first and rolls the day over if needed, so the first video after midnight
  // stores 1 rather than yesterday's count plus one. The video counts from the request on, whether
  // or not a reward follows.
  SetShowVideoCounter(ShowVideoCounter() + 1);
  ++state.inSessionShowIndexes[AdType::REWARDED_VIDEO];
  services::MaxSdk::ShowRewardedAd(*state.requestedRewardedAdUnit, placement);
}

bool AdsManager::IsVideoCanBeShowed() {
  // The answer is for this fixed placement, not for whichever placement a later show names.
  return CanShow(AdType::REWARDED_VIDEO, "rewarded_video");
}

// Returns the client's Revenue for the unit last requested for that ad type, without scaling it. A
// result of 0 can mean no unit, no ad info or a revenue of zero, and callers cannot tell these
// apart.
float AdsManager::GetPredictedEcpm(AdType adType) {
  const AdsManagerState& state = AdsManagerState::Current();
  const std::optional<std::string>* unit = nullptr;
  switch (adType) {
    case AdType::INTERSTITIAL:
      unit = &state.requestedInterstitialAdUnit;
      break;
    case AdType::BANNER:
      unit = &state.requestedBannerAdUnit;
      break;
    case AdType::REWARDED_VIDEO:
      unit = &state.requestedRewardedAdUnit;
      break;
    case AdType::MREC:
      unit = &state.requestedMRECAdUnit;
      break;
  }
  // The pointer stays null for a value outside the four cases; the second test covers a type whose
  // unit has not been chosen.
  if (unit == nullptr || !unit->has_value()) {
    return 0;
  }
  const std::optional<services::MaxAdInfo> info = services::MaxSdk::GetAdInfo(**unit);
  return info ? static_cast<float>(info->Revenue) : 0.0F;
}

void AdsManager::InitializeRewardedAds() {
  services::MaxAdEvents& events = services::MaxSdk::Rewarded();
  events.OnAdLoadedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnRewardedAdLoadedEvent(unit, info); });
  events.OnAdLoadFailedEvent.Subscribe(*this, [this](std::string unit, services::MaxErrorInfo error) {
    OnRewardedAdLoadFailedEvent(unit, error);
  });
  events.OnAdDisplayedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnRewardedAdDisplayedEvent(unit, info); });
  events.OnAdClickedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnRewardedAdClickedEvent(unit, info); });
  events.OnAdHiddenEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnRewardedAdHiddenEvent(unit, info); });
  events.OnAdDisplayFailedEvent.Subscribe(
      *this, [this](std::string unit, services::MaxErrorInfo error, services::MaxAdInfo info) {
        OnRewardedAdFailedToDisplayEvent(unit, error, info);
      });
  // The reward has an event of its own, apart from the hidden one, since a video can be closed
  // without earning it.
  events.OnAdReceivedRewardEvent.Subscribe(
      *this, [this](std::string unit, services::MaxReward reward, services::MaxAdInfo info) {
        OnRewardedAdReceivedRewardEvent(unit, reward, info);
      });
  LoadRewardedAd();
}

// Chooses the unit again on each call, so retries and reloads follow a changed choice. The stored
// unit is also the one that the show and GetPredictedEcpm use.
void AdsManager::LoadRewardedAd() {
  AdsManagerState& state = AdsManagerState::Current();
  state.requestedRewardedAdUnit = SuitableRewardedAdUnit();
  EnsureAmazonInitialized();
  if (UseAmazonForRewarded() && _amazonRewardedFirstLoad) {
    // Cleared whatever the request returns: if Amazon takes the request, this call starts no Max
    // load, and otherwise it falls through to Max at once.
    _amazonRewardedFirstLoad = false;
    if (RequestAmazonRewarded()) {
      return;
    }
  }
  if (state.requestedRewardedAdUnit) {
    services::MaxSdk::LoadRewardedAd(*state.requestedRewardedAdUnit);
  }
}

void AdsManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo) {
  OnMainThread([adUnitId, adInfo] {
    // Rewarded videos have their own attempt count, so failing interstitial loads do not lengthen
    // their waits.
    AdsManagerState::Current().retryRewardedAdAttempt = 0;
    Debugging::Console::Log(lang::Format("Rewarded Loaded. adUnitId: {0}, Revenue: {1}", adUnitId,
                                         lang::NumberText::ToString(adInfo.Revenue)));
    Analytics::LogAdLoaded(AdType::REWARDED_VIDEO, &adInfo, GetActualECPMSMA(AdType::REWARDED_VIDEO),
                           GetNormilizedECPMSMA(AdType::REWARDED_VIDEO),
                           InSessionShowIndex(AdType::REWARDED_VIDEO));
  });
}

void AdsManager::OnRewardedAdLoadFailedEvent(const std::string&, const services::MaxErrorInfo& errorInfo) {
  OnMainThread([this, errorInfo] {
    Posted([this, errorInfo] {
      Analytics::LogAdLoadFailed(AdType::REWARDED_VIDEO, &errorInfo,
                                 InSessionShowIndex(AdType::REWARDED_VIDEO));
      const int attempt = ++AdsManagerState::Current().retryRewardedAdAttempt;
      // The third failure in a row waits 8 s; from the sixth on the exponent stays at 6 and the
      // wait at 64 s.
      const double wait = std::pow(2.0, std::min(kLongestBackOffExponent, attempt));
      Invoke("LoadRewardedAd", wait, [this] { LoadRewardedAd(); });
      Debugging::Console::Log("Rewarded ad load failed; retry in " + lang::NumberText::ToString(wait) + " s");
    });
  });
}

// Only logs the view; unlike an interstitial, a displayed video raises no notification for
// listeners here.
void AdsManager::OnRewardedAdDisplayedEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([adInfo] {
    Analytics::LogAdView(AdType::REWARDED_VIDEO, &adInfo, GetPrevECPMSMA(AdType::REWARDED_VIDEO),
                         GetNormilizedECPMSMA(AdType::REWARDED_VIDEO),
                         InSessionShowIndex(AdType::REWARDED_VIDEO));
    Debugging::Console::Log("Rewarded ad displayed");
  });
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const services::MaxErrorInfo&,
                                                  const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] {
    Posted([this, adInfo] {
      Analytics::LogAdFailedToDisplay(AdType::REWARDED_VIDEO, &adInfo, GetPrevECPMSMA(AdType::REWARDED_VIDEO),
                                      GetNormilizedECPMSMA(AdType::REWARDED_VIDEO),
                                      InSessionShowIndex(AdType::REWARDED_VIDEO));
      LoadRewardedAd();
      Debugging::Console::Log("Rewarded ad failed to display");
    });
    // Tells a listener waiting for a reward that this video will not bring one; it is posted ahead
    // of the general OnAdFinished.
    Posted([this] { rewardedAdInterruptedEvent_.Invoke(); });
    Posted([] { OnAdFinished().Invoke(); });
  });
}

void AdsManager::OnRewardedAdClickedEvent(const std::string&, const services::MaxAdInfo&) {}

void AdsManager::OnRewardedAdHiddenEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] {
    // The next video is requested before the notifications are posted, so loading does not wait
    // for the listeners.
    LoadRewardedAd();
    Debugging::Console::Log("Rewarded ad hidden");
    // Being hidden says nothing about the reward. A listener that must tell a watched video from
    // an abandoned one has to note the reward notification as well.
    Posted([this] { rewardedAdHiddenEvent_.Invoke(); });
    Posted([adInfo] {
      Analytics::LogAdHidden(AdType::REWARDED_VIDEO, &adInfo, GetPrevECPMSMA(AdType::REWARDED_VIDEO),
                             GetNormilizedECPMSMA(AdType::REWARDED_VIDEO),
                             InSessionShowIndex(AdType::REWARDED_VIDEO));
    });
    Posted([] { OnAdFinished().Invoke(); });
  });
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const services::MaxReward&,
                                                 const services::MaxAdInfo&) {
  OnMainThread([this] {
    // The reward's label and amount are not passed on; listeners learn only that a reward was
    // received.
    Posted([this] { rewardReceivedEvent_.Invoke(); });
    Debugging::Console::Log("Rewarded ad reward received");
  });
}
