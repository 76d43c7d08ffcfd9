// The ads manager's creation, initialisation, user ids, pre-bidding, show checks, timers and eCPM averages.
#include "Ads/AdsManager.h"

#include <algorithm>
#include <utility>

#include "Ads/AdsManagerState.h"
#include "Ads/CustomAdsManager.h"
#include "Ads/ECPMMovingAverage.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/MainThreadDispatcher.h"
#include "core/QV/DataManager.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "services/AppsFlyer.h"
#include "shell/AdsRemovedFlag.h"

using Analytics = AndroidIosFirebaseAnalyticsManager;

namespace {

// Creates the ads manager, starts the MAX client and decides which unit to request and whether an
// ad may show. InitAds builds the object; InitWhenReady runs Init on it, or parks the arguments in
// AdsManagerState until Start picks them up. Init registers its callbacks before starting MAX,
// whose initialised event leads to the set-up of interstitials, rewarded videos and banners.
// Revenue callbacks move to the main thread and update the eCPM averages, from which AdConfig then
// chooses units. Amazon requests put their answer on a MAX unit before that unit is loaded or the
// banner is created.
constexpr std::string_view kPlacementSeparators = "\n\r |,";
// Ten polls half a second apart: the AppsFlyer id is waited for about five seconds.
constexpr int kAppsFlyerPolls = 10;
constexpr double kAppsFlyerPollSeconds = 0.5;

std::string_view Text(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// The state belongs to the current engine process and not to a manager, which is why InitWhenReady
// can store pendingInit before any manager exists.
AdsManagerState& AdsManagerState::Current() {
  return engine::Process::Current().State<AdsManagerState>();
}

void AdsManager::InitAds() {
  // The template is registered once, but each call instantiates another object from it; Awake
  // keeps the first manager as the instance.
  if (!engine::Templates::Contains(PrefabName)) {
    engine::Templates::Register(PrefabName, [](engine::GameObject& root) {
      root.AddComponent<AdsManager>();
      root.AddComponent<CustomAdsManager>();
    });
  }
  if (engine::GameObject* manager = engine::Templates::Instantiate(PrefabName)) {
    // The manager has to survive scene changes, since its subscriptions and Amazon requests belong
    // to this one object.
    engine::DontDestroyOnLoad(*manager);
  }
}

void AdsManager::InitWhenReady(std::optional<bool> consent, const std::string& userId) {
  if (AdsManager* manager = Instance()) {
    manager->Init(consent, userId);
  } else {
    // A later call before the manager exists replaces the stored arguments, so Start sees only the
    // last ones.
    AdsManagerState::Current().pendingInit = std::make_pair(consent, userId);
  }
}

AdsManager* AdsManager::Instance() {
  return AdsManagerState::Current().instance.Get();
}

bool AdsManager::Initialized() {
  return AdsManagerState::Current().initialized;
}

bool AdsManager::IsBannerShowed() {
  return AdsManagerState::Current().isBannerShowed;
}

// The reference is to the live state and follows later changes of the requested unit. Code that
// acts after a delay copies the string first, as RequestAmazonInterstitial does.
const std::optional<std::string>& AdsManager::RequestedInterstitialAdUnit() {
  return AdsManagerState::Current().requestedInterstitialAdUnit;
}

const std::optional<std::string>& AdsManager::RequestedRewardedAdUnit() {
  return AdsManagerState::Current().requestedRewardedAdUnit;
}

const std::optional<std::string>& AdsManager::RequestedBannerAdUnit() {
  return AdsManagerState::Current().requestedBannerAdUnit;
}

const std::optional<std::string>& AdsManager::RequestedMRECAdUnit() {
  return AdsManagerState::Current().requestedMRECAdUnit;
}

engine::Event<>& AdsManager::OnAdStarted() {
  return AdsManagerState::Current().onAdStarted;
}

engine::Event<>& AdsManager::OnAdFinished() {
  return AdsManagerState::Current().onAdFinished;
}

int AdsManager::InSessionShowIndex(AdType adType) {
  return AdsManagerState::Current().inSessionShowIndexes[adType];
}

bool AdsManager::FirstAdShowed() {
  return AdsManagerState::Current().firstAdShowed;
}

float AdsManager::TimeFromShowCounter() {
  return AdsManagerState::Current().timeFromShowCounter;
}

float AdsManager::TimeFromSessionStart() {
  return AdsManagerState::Current().timeFromSessionStart;
}

// Clears the counts, the first-ad flag and both timers together. The eCPM functions take their
// index from these counts, so they go back to index 0 as well.
void AdsManager::ResetInSessionStats() {
  AdsManagerState& state = AdsManagerState::Current();
  for (auto& [type, count] : state.inSessionShowIndexes) {
    count = 0;
  }
  state.firstAdShowed = false;
  state.timeFromShowCounter = 0;
  state.timeFromSessionStart = 0;
}

std::string AdsManager::Source() {
  return engine::Settings::Current().GetString(SourceKey, "");
}

void AdsManager::SetSource(std::string_view source) {
  engine::Settings::Current().SetString(SourceKey, source);
}

const AdConfig& AdsManager::AdConfig() {
  AdsManagerState& state = AdsManagerState::Current();
  // The first parse is kept, even when it came out empty. The remote value therefore has to be in
  // place before the first call, since later calls here do not read it again.
  if (!state.adConfig) {
    // The leading :: is needed because inside this class the plain name AdConfig means this
    // method.
    state.adConfig = ::AdConfig::FromJsonText(RCManager::GetString(RCManager::AD_CONFIG));
  }
  return *state.adConfig;
}

float AdsManager::GetNormilizedECPMSMA(AdType adType) {
  return ECPMMovingAverage::GetNormilizedECPMSMA(adType);
}

float AdsManager::GetECPMSMANormalizationFactorForIndex(AdType adType, int showIndex) {
  return ECPMMovingAverage::GetECPMSMANormalizationFactorForIndex(adType, showIndex);
}

// The average is asked for at the type's present show count, so the result can change after a show
// even when no new revenue has come in.
float AdsManager::GetActualECPMSMA(AdType adType) {
  return ECPMMovingAverage::GetActualECPMSMA(adType, InSessionShowIndex(adType));
}

float AdsManager::GetPrevECPMSMA(AdType adType) {
  return ECPMMovingAverage::GetPrevECPMSMA(adType, InSessionShowIndex(adType));
}

// Empty while the type has no average and the configuration has no zero-floor unit for it; callers
// must handle that case.
std::optional<std::string> AdsManager::SuitableInterstitialAdUnit() {
  return AdConfig().GetAdUnit(AdType::INTERSTITIAL, GetActualECPMSMA(AdType::INTERSTITIAL));
}

std::optional<std::string> AdsManager::SuitableRewardedAdUnit() {
  return AdConfig().GetAdUnit(AdType::REWARDED_VIDEO, GetActualECPMSMA(AdType::REWARDED_VIDEO));
}

std::optional<std::string> AdsManager::SuitableBannerAdUnit() {
  return AdConfig().GetAdUnit(AdType::BANNER, GetActualECPMSMA(AdType::BANNER));
}

// The revenue is booked under the show count at the moment of this call, the same index that
// GetActualECPMSMA reads.
void AdsManager::UpdateECPMSMA(AdType adType, double revenue) {
  ECPMMovingAverage::UpdateECPMSMA(adType, revenue, InSessionShowIndex(adType));
}

// Cuts the remote text at line breaks, spaces, bars and commas and drops empty pieces: "a, b"
// gives "a" and "b", and an empty text gives no placements. A placement name that contains a
// separator can therefore not be listed.
std::vector<std::string> AdsManager::DisabledPlacements() {
  const std::string text = RCManager::GetString(RCManager::DISABLED_PLACEMENTS);
  std::vector<std::string> placements;
  std::size_t start = 0;
  while (start <= text.size()) {
    // When no separator is left, find_first_of returns npos; min turns that into the text's end,
    // so the last piece is taken and start then passes the size, ending the loop.
    const std::size_t end = std::min(text.find_first_of(kPlacementSeparators, start), text.size());
    if (end > start) {
      placements.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return placements;
}

void AdsManager::Awake() {
  // OnMainThread compares against this id, so Awake must run on the engine's main thread. Until it
  // is set, the default id equals no running thread and steps are queued.
  mainThread_ = std::this_thread::get_id();
  AdsManagerState& state = AdsManagerState::Current();
  // The first living manager stays the instance; a second one does not take its place.
  if (!state.instance) {
    state.instance = *this;
  }
}

void AdsManager::Start() {
  OnAdStarted().Subscribe(*this, [] { MuteAudio(); });
  OnAdFinished().Subscribe(*this, [] { UnmuteAudio(); });
  AdsRemovedFlag::OnAdsRemoved().Subscribe(*this, [this] { HideBanner(); });
  AdsManagerState& state = AdsManagerState::Current();
  // Only the registered instance takes up a waiting Init, so an extra manager cannot use up the
  // arguments.
  if (state.pendingInit && Instance() == this) {
    // The pair is copied out before the reset, which would otherwise destroy the values that Init
    // is about to read.
    const auto [consent, userId] = *state.pendingInit;
    state.pendingInit.reset();
    Init(consent, userId);
  }
}

void AdsManager::Update() {
  AdsManagerState& state = AdsManagerState::Current();
  state.timeFromShowCounter += engine::Time::DeltaTime();
  state.timeFromSessionStart += engine::Time::DeltaTime();
}

void AdsManager::MuteAudio() {
  engine::Audio::SetPaused(true);
}

void AdsManager::UnmuteAudio() {
  engine::Audio::SetPaused(false);
}

// Runs once per engine process, as the initialized flag is in the shared state. The order matters:
// callbacks, consent, key and user id are all set before InitializeSdk, so the client starts with
// them and its events find their subscribers.
void AdsManager::Init(std::optional<bool> consent, const std::string& /*userId*/) {
  AdsManagerState& state = AdsManagerState::Current();
  if (state.initialized) {
    return;
  }
  // Comes before MAX starts, so that IsAmazonIntegrationEnabled already has its answer when the ad
  // set-ups run.
  EnsureAmazonInitialized();
  services::MaxSdk::Interstitial().OnAdRevenuePaidEvent.Subscribe(
      *this,
      [this](std::string unit, services::MaxAdInfo info) { OnInterstitialAdRevenuePaidEvent(unit, info); });
  services::MaxSdk::Rewarded().OnAdRevenuePaidEvent.Subscribe(
      *this,
      [this](std::string unit, services::MaxAdInfo info) { OnRewardedAdRevenuePaidEvent(unit, info); });
  services::MaxSdk::Banner().OnAdRevenuePaidEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnBannerAdRevenuePaidEvent(unit, info); });
  services::MaxSdk::Mrec().OnAdRevenuePaidEvent.Subscribe(
      *this, [this](std::string unit, services::MaxAdInfo info) { OnMRECAdRevenuePaidEvent(unit, info); });
  // The stored answer goes only to the log, as an empty text when there is none; the consent
  // passed to MAX is worked out from the argument.
  const std::optional<bool> stored = QV::DataManager::HasGDPRConsent();
  Debugging::Console::Log("Initialize ads with " + (stored ? std::string(Text(*stored)) : std::string()));
  // An explicit answer wins. Without one, consent is false if the remote configuration asks for
  // GDPR compliance and true if it does not.
  services::MaxSdk::SetHasUserConsent(
      consent.value_or(!RCManager::GetBool(RCManager::REQUEST_GDPR_COMPLIANCE)));
  // The event may arrive on another thread, so the set-up goes through OnMainThread.
  services::MaxSdk::OnSdkInitializedEvent().Subscribe(
      *this, [this](const services::MaxSdkConfiguration&) { OnMainThread([this] { OnSdkInitialized(); }); });
  services::MaxSdk::SetSdkKey(RCManager::GetString(RCManager::APPLOVIN_MAX_SDK_KEY));
  SetMaxSdkUserId();
  services::MaxSdk::InitializeSdk();
  // Says that initialisation was started, not that MAX has finished it; OnSdkInitialized runs when
  // the client reports that.
  state.initialized = true;
  Analytics::SendEvent("ads_initialized");
}

void AdsManager::OnSdkInitialized() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

// The in-game id is set in either case. The AppsFlyer id is set at once if it is already known, so
// that it precedes InitializeSdk in Init; otherwise a coroutine supplies it later.
void AdsManager::SetMaxSdkUserId() {
  services::MaxSdk::SetExtraParameter("ingame_uid", QV::DataManager::UserID());
  const std::string id = services::AppsFlyer::GetAppsFlyerId();
  if (!id.empty()) {
    services::MaxSdk::SetUserId(id);
    Analytics::SendEvent("set_max_sdk_appsflyer_uid", "appsflyer_uid", id);
    return;
  }
  WaitForAppsFlyerIdAndApply();
}

void AdsManager::WaitForAppsFlyerIdAndApply() {
  // The lambda captures nothing because the coroutine outlives it: the lambda object is gone when
  // this method returns, while id and poll live in the coroutine's own frame.
  auto wait = []() -> engine::Routine {
    std::string id = services::AppsFlyer::GetAppsFlyerId();
    Analytics::SendEvent("waiting_timeout_set_max_sdk_appsflyer_uid", "appsflyer_uid", id);
    for (int poll = 0; poll < kAppsFlyerPolls; ++poll) {
      // The wait comes before each read, since SetMaxSdkUserId has just found the id empty.
      co_await engine::WaitForSeconds(kAppsFlyerPollSeconds);
      id = services::AppsFlyer::GetAppsFlyerId();
      if (!id.empty()) {
        services::MaxSdk::SetUserId(id);
        Analytics::SendEvent("set_max_sdk_appsflyer_uid", "appsflyer_uid", id);
        co_return;
      }
    }
    // Reached only after all ten polls failed, so the id sent here is empty and MAX has received
    // no user id from this routine.
    Analytics::SendEvent("wait_timeout_set_max_sdk_appsflyer_uid_finished", "appsflyer_uid", id);
  };
  StartCoroutine(wait());
}

void AdsManager::EnsureAmazonInitialized() {
  if (_isAmazonInitialized || _amazonInitializationAttempted) {
    return;
  }
  // Set before the checks, so a disabled setting or a missing app id also counts as the one
  // attempt and the warning is not repeated for this manager.
  _amazonInitializationAttempted = true;
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  if (!settings._useAmazonAds) {
    return;
  }
  const std::string appId = settings.GetAmazonAppIdForCurrentPlatform();
  if (appId.empty()) {
    Debugging::Console::LogWarning(
        "Amazon Ads is enabled but App ID is empty in QVSettings for the current platform.");
    return;
  }
  services::AmazonAds::Initialize(appId);
  services::AmazonAds::SetTestMode(settings._amazonTestMode);
  services::AmazonAds::EnableLogging(settings._amazonTestMode);
  _isAmazonInitialized = true;
}

// Needs both a completed initialisation and the setting, which is read anew on each call; turning
// the setting off stops further use.
bool AdsManager::IsAmazonIntegrationEnabled() const {
  return _isAmazonInitialized && QVSettings::InstanceOrDefaults()._useAmazonAds;
}

// Either kind of slot is enough; RequestAmazonInterstitial chooses between them.
bool AdsManager::UseAmazonForInterstitial() const {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  return IsAmazonIntegrationEnabled() && (settings.HasAmazonInterstitialSlotIdForCurrentPlatform() ||
                                          settings.HasAmazonInterstitialVideoSlotIdForCurrentPlatform());
}

bool AdsManager::UseAmazonForRewarded() const {
  return IsAmazonIntegrationEnabled() &&
         QVSettings::InstanceOrDefaults().HasAmazonRewardedSlotIdForCurrentPlatform();
}

bool AdsManager::UseAmazonForBanner() const {
  return IsAmazonIntegrationEnabled() &&
         QVSettings::InstanceOrDefaults().HasAmazonBannerSlotIdForCurrentPlatform();
}

// Replaces any request still held in slot, then sends a new one. Success and failure take the same
// path, so a failed pre-bid does not hold back the MAX load: attach hands the answer or the error
// to the unit, and then starts the load.
void AdsManager::SendAmazonRequest(std::shared_ptr<services::AmazonAds::AdRequest>& slot,
                                   services::AmazonAds::RequestKind kind, int width, int height,
                                   const std::string& slotId,
                                   std::function<void(std::string_view key, std::string_view value)> attach,
                                   std::function<void()> then) {
  if (slot) {
    slot->Dispose();
  }
  slot = services::AmazonAds::CreateRequest(kind, width, height, slotId);
  slot->SetNetworkInfo("MAX");
  // The request owns the callbacks set below, so a shared pointer inside them would keep it alive
  // through itself; a weak one does not.
  std::weak_ptr<services::AmazonAds::AdRequest> sent = slot;
  // Whatever the answer, it goes to the unit and the request is done with.
  auto finish = [&slot, sent, attach, then](std::string_view key, std::string_view value) {
    // Must precede the load, since the load is meant to carry this parameter.
    attach(key, value);
    if (const auto request = sent.lock(); request && request == slot) {
      request->Dispose();
      slot.reset();
    }
    then();
  };
  slot->OnSuccess = [finish](const services::AmazonAdResponse& response) {
    finish("amazon_ad_response", response.Id);
  };
  slot->OnFailure = [finish](const services::AmazonAdError& error) {
    finish("amazon_ad_error", error.Message);
  };
  // Sent last, so both handlers are in place however soon the answer comes.
  slot->LoadAd();
}

bool AdsManager::RequestAmazonInterstitial() {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  const std::optional<std::string>& unit = RequestedInterstitialAdUnit();
  if (!unit) {
    return false;
  }
  // Both lambdas hold their own copy of the unit, so the answer and the load go to the same unit
  // even if the requested one changes in the meantime.
  auto attach = [unit = *unit](std::string_view key, std::string_view value) {
    services::MaxSdk::SetInterstitialLocalExtraParameter(unit, key, value);
  };
  auto load = [unit = *unit] { services::MaxSdk::LoadInterstitial(unit); };
  // The plain interstitial slot takes precedence; the video slot is used only when there is no
  // plain one.
  if (settings.HasAmazonInterstitialSlotIdForCurrentPlatform()) {
    SendAmazonRequest(_amazonInterstitialRequest, services::AmazonAds::RequestKind::Interstitial, 0, 0,
                      settings.GetAmazonInterstitialSlotIdForCurrentPlatform(), attach, load);
    return true;
  }
  if (settings.HasAmazonInterstitialVideoSlotIdForCurrentPlatform()) {
    SendAmazonRequest(_amazonInterstitialRequest, services::AmazonAds::RequestKind::Video, AmazonVideoWidth,
                      AmazonVideoHeight, settings.GetAmazonInterstitialVideoSlotIdForCurrentPlatform(),
                      attach, load);
    return true;
  }
  return false;
}

bool AdsManager::RequestAmazonRewarded() {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  const std::optional<std::string>& unit = RequestedRewardedAdUnit();
  // False means nothing was sent and no callback will follow, so the caller has to start the load
  // itself.
  if (!unit || !settings.HasAmazonRewardedSlotIdForCurrentPlatform()) {
    return false;
  }
  SendAmazonRequest(
      _amazonRewardedRequest, services::AmazonAds::RequestKind::Video, AmazonVideoWidth, AmazonVideoHeight,
      settings.GetAmazonRewardedSlotIdForCurrentPlatform(),
      [unit = *unit](std::string_view key, std::string_view value) {
        services::MaxSdk::SetRewardedAdLocalExtraParameter(unit, key, value);
      },
      [unit = *unit] { services::MaxSdk::LoadRewardedAd(unit); });
  return true;
}

// The slot depends on whether the device is a tablet, so the check is made on the id itself.
// Unlike the other two, the answer leads to creating the banner and not to loading a unit.
bool AdsManager::RequestAmazonBanner() {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  const std::optional<std::string>& unit = RequestedBannerAdUnit();
  const std::string slot = settings.GetAmazonBannerSlotIdForCurrentPlatform(services::MaxSdk::IsTablet());
  if (!unit || slot.empty()) {
    return false;
  }
  SendAmazonRequest(
      _amazonBannerRequest, services::AmazonAds::RequestKind::Banner, AmazonBannerWidth, AmazonBannerHeight,
      slot,
      [unit = *unit](std::string_view key, std::string_view value) {
        services::MaxSdk::SetBannerLocalExtraParameter(unit, key, value);
      },
      [this] { CreateMaxBannerAd(); });
  return true;
}

// The placement list is checked first and applies to each type. After that, interstitials and
// rewarded videos need a requested unit that MAX reports ready, a banner needs only a requested
// unit, and an MREC needs nothing more.
bool AdsManager::CanShow(AdType adType, std::string_view placement) {
  const std::vector<std::string> disabled = DisabledPlacements();
  if (std::find(disabled.begin(), disabled.end(), placement) != disabled.end()) {
    return false;
  }
  const AdsManagerState& state = AdsManagerState::Current();
  switch (adType) {
    case AdType::INTERSTITIAL:
      return state.requestedInterstitialAdUnit &&
             services::MaxSdk::IsInterstitialReady(*state.requestedInterstitialAdUnit);
    case AdType::BANNER:
      return state.requestedBannerAdUnit.has_value();
    case AdType::REWARDED_VIDEO: {
      // Both limits are strict: with a daily maximum of 5, a counter of 4 still allows a video and
      // 5 does not. Either limit alone is enough to refuse.
      const bool allowed = ShowVideoCounter() < MaxShowVideoOnDay() &&
                           InSessionShowIndex(AdType::REWARDED_VIDEO) < MaxShowVideoOnSession();
      return allowed && state.requestedRewardedAdUnit &&
             services::MaxSdk::IsRewardedAdReady(*state.requestedRewardedAdUnit);
    }
    case AdType::MREC:
      return true;
  }
  return false;
}

// The removal flag is tested before adType is looked at, so once it is set the answer is false for
// rewarded videos as well.
bool AdsManager::IsShowingPermitted(AdType adType, std::string_view placement) {
  return !AdsRemovedFlag::IsAdsRemoved() && CanShow(adType, placement);
}

// On the main thread the step runs before this returns; from another thread it runs later from the
// queue. Callers must not rely on it being done on return.
void AdsManager::OnMainThread(std::function<void()> step) {
  if (std::this_thread::get_id() == mainThread_) {
    step();
    return;
  }
  // Steps capture a plain this pointer, so the queued one runs only if the handle shows that the
  // manager still exists; otherwise it is dropped.
  engine::Handle<AdsManager> self = *this;
  engine::MainThreadQueue::Post([self, step = std::move(step)] {
    if (self) {
      step();
    }
  });
}

// Unlike OnMainThread, this queues even on the main thread and does not check for a living
// manager, so a step that needs one must check for itself.
void AdsManager::Posted(std::function<void()> step) {
  MainThreadDispatcher::Enqueue(std::move(step));
}

// The four revenue handlers differ only in the type they pass on. adInfo is copied into the step
// because a queued step runs after the caller's object may be gone.
void AdsManager::OnInterstitialAdRevenuePaidEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] { OnAdRevenuePaid(AdType::INTERSTITIAL, adInfo); });
}

void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] { OnAdRevenuePaid(AdType::REWARDED_VIDEO, adInfo); });
}

void AdsManager::OnBannerAdRevenuePaidEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] { OnAdRevenuePaid(AdType::BANNER, adInfo); });
}

void AdsManager::OnMRECAdRevenuePaidEvent(const std::string&, const services::MaxAdInfo& adInfo) {
  OnMainThread([this, adInfo] { OnAdRevenuePaid(AdType::MREC, adInfo); });
}

void AdsManager::OnAdRevenuePaid(AdType adType, const services::MaxAdInfo& adInfo) {
  // Updated before logging, so the averages sent below already include this payment. A negative
  // revenue, such as -1, enters the average as 0, while the log receives adInfo unchanged.
  UpdateECPMSMA(adType, std::max(0.0, adInfo.Revenue));
  Analytics::LogAdRevenue(adType, &adInfo, GetActualECPMSMA(adType), GetNormilizedECPMSMA(adType),
                          InSessionShowIndex(adType));
}
