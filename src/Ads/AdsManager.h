// The one advertising facade: starts the mediation client once (with pre-bidding in front of the first
// loads), chooses the ad units, paces interstitials, caps rewarded videos, shows and hides the banner, and
// pauses the game's sound while a full-screen ad plays. Its counters are statics of the run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AdType/AdType.h"
#include "Ads/AdConfig.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "services/AmazonAds.h"
#include "services/MaxSdk.h"

class AdsManager final : public engine::Component {
 public:
  static constexpr const char* PrefabName = "AdsManagerPrefab";
  static constexpr int AmazonVideoWidth = 320;
  static constexpr int AmazonVideoHeight = 480;
  static constexpr int AmazonBannerWidth = 320;
  static constexpr int AmazonBannerHeight = 50;
  static constexpr std::string_view SourceKey = "AdsSourceHint";

  // Start-up hook after the first scene: the persistent manager from its template.
  static void InitAds();
  // The remote-configuration activation's call: Init on the manager, or once the manager starts when it
  // does not exist yet.
  static void InitWhenReady(std::optional<bool> consent, const std::string& userId);

  // The first manager made; nullptr before.
  static AdsManager* Instance();
  static bool Initialized();
  static bool IsBannerShowed();
  static const std::optional<std::string>& RequestedInterstitialAdUnit();
  static const std::optional<std::string>& RequestedRewardedAdUnit();
  static const std::optional<std::string>& RequestedBannerAdUnit();
  static const std::optional<std::string>& RequestedMRECAdUnit();
  // Raised when a full-screen ad is about to show and when it has ended.
  static engine::Event<>& OnAdStarted();
  static engine::Event<>& OnAdFinished();
  // Interstitials and rewarded videos sent for showing this run, by type.
  static int InSessionShowIndex(AdType adType);
  static bool FirstAdShowed();
  static float TimeFromShowCounter();
  static float TimeFromSessionStart();
  static void ResetInSessionStats();
  static std::string Source();
  static void SetSource(std::string_view source);

  // The remote ad configuration, read at first use and kept for the run.
  static const ::AdConfig& AdConfig();
  static float GetNormilizedECPMSMA(AdType adType);
  static float GetECPMSMANormalizationFactorForIndex(AdType adType, int showIndex);
  static float GetActualECPMSMA(AdType adType);
  static float GetPrevECPMSMA(AdType adType);
  static std::optional<std::string> SuitableInterstitialAdUnit();
  static std::optional<std::string> SuitableRewardedAdUnit();
  static std::optional<std::string> SuitableBannerAdUnit();
  void UpdateECPMSMA(AdType adType, double revenue);

  // Placements where no ad of any type shows ("disabled_placements").
  static std::vector<std::string> DisabledPlacements();

  void Init(std::optional<bool> consent, const std::string& userId);
  bool CanShow(AdType adType, std::string_view placement);
  // CanShow, and never an interstitial or banner once ads are removed.
  bool IsShowingPermitted(AdType adType, std::string_view placement);

  // Interstitials.
  bool ShowInterstitialAdIfNeeded(std::string_view placement);
  void ShowInterstitialAdIfNeededDelayed(float delay, std::string_view placement);
  bool ShowInterstitialAdIfLoadedAndNotRemoved(std::string_view placement);
  bool ShowInterstitialAdsIfCan(std::string_view placement);
  bool TryShowInterstitialAdIfNeeded(std::string_view placement);
  bool TryShowInterstitialAdIfLoadedAndNotRemoved(std::string_view placement);
  bool TryShowInterstitialAdsIfCan(std::string_view placement);
  bool IsShowIntervalPassed(std::string_view placement);
  void InitializeInterstitialAds();
  void LoadInterstitial();

  // Rewarded videos.
  static int ShowVideoCounter();
  static void SetShowVideoCounter(int count);
  static int LastShowVideoDate();
  static void SetLastShowVideoDate(int dayOfYear);
  static int MaxShowVideoOnDay();
  static int MaxShowVideoOnSession();
  static int ResetAfetrRVValue();
  static void RollbackTimeFromLastShow(float toValue);
  void ShowRewardedVideoIfLoaded(std::string_view placement);
  bool IsVideoCanBeShowed();
  float GetPredictedEcpm(AdType adType);
  void InitializeRewardedAds();
  void LoadRewardedAd();

  // Banners.
  void InitializeBannerAds();
  void CreateMaxBannerAd();
  bool ShowBannerIfPermitted(std::string_view placement, float delayToShow);
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay);
  void ShowBanner();
  void HideBanner();
  void HideBanner(float delay);
  // Density-independent points: 90 on a tablet, else 50.
  float BannerHeight();

  // Raised after an interstitial was displayed; the rewarded notifications.
  engine::Event<>& AdDisplayedEvent() { return adDisplayedEvent_; }
  engine::Event<>& RewardReceivedEvent() { return rewardReceivedEvent_; }
  engine::Event<>& RewardedAdHiddenEvent() { return rewardedAdHiddenEvent_; }
  engine::Event<>& RewardedAdInterruptedEvent() { return rewardedAdInterruptedEvent_; }

  // Pre-bidding.
  void EnsureAmazonInitialized();
  bool IsAmazonIntegrationEnabled() const;
  bool UseAmazonForInterstitial() const;
  bool UseAmazonForRewarded() const;
  bool UseAmazonForBanner() const;
  void SetMaxSdkUserId();

 protected:
  void Awake() override;
  void Start() override;
  // Both pacing timers grow by the scaled frame time.
  void Update() override;

 private:
  // Mediation callbacks: revenue (run where delivered), interstitial, rewarded.
  void OnInterstitialAdRevenuePaidEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnMRECAdRevenuePaidEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnAdRevenuePaid(AdType adType, const services::MaxAdInfo& adInfo);

  void OnInterstitialLoadedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const services::MaxErrorInfo& errorInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const services::MaxErrorInfo& errorInfo,
                                            const services::MaxAdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);

  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const services::MaxErrorInfo& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const services::MaxErrorInfo& errorInfo,
                                        const services::MaxAdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const services::MaxAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::MaxReward& reward,
                                       const services::MaxAdInfo& adInfo);

  // A client callback that came on another thread moves to the main thread before any step runs.
  void OnMainThread(std::function<void()> step);
  // Queued to the main-thread dispatcher: runs in a later frame, in order.
  static void Posted(std::function<void()> step);
  void OnSdkInitialized();
  void WaitForAppsFlyerIdAndApply();
  static void MuteAudio();
  static void UnmuteAudio();
  // Sends the kind's pre-bid, whose answer goes to the unit as a local extra before `then` runs; false when
  // no request can be made (the caller loads at once).
  bool RequestAmazonInterstitial();
  bool RequestAmazonRewarded();
  bool RequestAmazonBanner();
  void SendAmazonRequest(std::shared_ptr<services::AmazonAds::AdRequest>& slot,
                         services::AmazonAds::RequestKind kind, int width, int height,
                         const std::string& slotId,
                         std::function<void(std::string_view key, std::string_view value)> attach,
                         std::function<void()> then);

  bool _amazonInitializationAttempted = false;
  bool _isAmazonInitialized = false;
  bool _amazonInterstitialFirstLoad = true;
  bool _amazonRewardedFirstLoad = true;
  bool _isMaxBannerCreated = false;
  std::shared_ptr<services::AmazonAds::AdRequest> _amazonInterstitialRequest;
  std::shared_ptr<services::AmazonAds::AdRequest> _amazonRewardedRequest;
  std::shared_ptr<services::AmazonAds::AdRequest> _amazonBannerRequest;
  std::thread::id mainThread_;
  engine::Event<> adDisplayedEvent_;
  engine::Event<> rewardReceivedEvent_;
  engine::Event<> rewardedAdHiddenEvent_;
  engine::Event<> rewardedAdInterruptedEvent_;
};
