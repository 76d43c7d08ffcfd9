// Stand-in for the mediation client: consent, key and user ids, initialisation, interstitial, rewarded and
// banner units and their callbacks, every call and answer in the service-call log. In the program a simulated
// network ("SimNet") fills every load after a second and shows its ads as timed overlays in the window
// (scripted by an optional mediation.json in the user data folder); tests script each unit's answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "services/MaxSdkTypes.h"

namespace services {

// The client's banner positions; the same names and order as the game's.
enum class MaxBannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

struct MaxReward {
  std::string Label;
  int Amount = 0;
};

// The callbacks of one ad format. Handlers may run on another thread where the client delivers them so.
struct MaxAdEvents {
  engine::Event<std::string, MaxAdInfo> OnAdLoadedEvent;
  engine::Event<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
  engine::Event<std::string, MaxAdInfo> OnAdDisplayedEvent;
  engine::Event<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
  engine::Event<std::string, MaxAdInfo> OnAdClickedEvent;
  engine::Event<std::string, MaxAdInfo> OnAdHiddenEvent;
  engine::Event<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
  engine::Event<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;  // rewarded videos only
};

class MaxSdk {
 public:
  // One answer to a load, `delay` seconds of real time after it.
  struct LoadOutcome {
    bool fill = true;
    int code = 204;  // the error code of a failure
    double delay = 1;
    double revenue = 0.01;  // US dollars per impression of a fill
  };

  // What follows a show, in seconds after it: displayed at once (or a display failure), then a reward and a
  // close where set; neither set is a show the client never ends.
  struct ShowTimeline {
    bool displayFails = false;
    std::optional<double> rewardAt;
    std::optional<double> hiddenAt;
  };

  // How the program's overlays run (mediation.json may change them).
  struct OverlayTimings {
    double interstitialCloseButton = 2;
    double interstitialClose = 5;
    double rewardedReward = 15;
    double rewardedClose = 16;
    double bannerPayEvery = 30;
  };

  static void SetHasUserConsent(bool consent);
  static void SetSdkKey(std::string_view key);
  static void SetUserId(std::string_view userId);
  static void SetExtraParameter(std::string_view key, std::string_view value);
  // Starts the client; OnSdkInitializedEvent follows (the next frame, unless a test holds it).
  static void InitializeSdk();
  static bool IsInitialized();
  // The configuration after initialisation; nullptr before. Valid until the process resets.
  static const MaxSdkConfiguration* GetSdkConfiguration();
  static bool IsTablet();
  static void ShowMediationDebugger();

  static void LoadInterstitial(std::string_view adUnit);
  static bool IsInterstitialReady(std::string_view adUnit);
  static void ShowInterstitial(std::string_view adUnit, std::string_view placement);
  static void SetInterstitialLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                                 std::string_view value);

  static void LoadRewardedAd(std::string_view adUnit);
  static bool IsRewardedAdReady(std::string_view adUnit);
  static void ShowRewardedAd(std::string_view adUnit, std::string_view placement);
  static void SetRewardedAdLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                               std::string_view value);

  static void CreateBanner(std::string_view adUnit, MaxBannerPosition position);
  static void SetBannerExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value);
  static void SetBannerLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                           std::string_view value);
  static void SetBannerBackgroundColor(std::string_view adUnit, engine::Color color);
  static void ShowBanner(std::string_view adUnit);
  static void HideBanner(std::string_view adUnit);

  // The information of the unit's last fill; empty before one.
  static std::optional<MaxAdInfo> GetAdInfo(std::string_view adUnit);

  // The callbacks, valid until the process resets.
  static engine::Event<MaxSdkConfiguration>& OnSdkInitializedEvent();
  static MaxAdEvents& Interstitial();
  static MaxAdEvents& Rewarded();
  static MaxAdEvents& Banner();
  static MaxAdEvents& Mrec();

  // Program mode: reads mediation.json in this folder, if there is one (a malformed file is logged and
  // the defaults stay), and shows the ads as overlays.
  static void ReadScript(const std::string& userDir);

  // Tests: no overlays; each unit answers its queue of loads (the last one repeating; a fill after 1 s when
  // none is scripted) and its queue of shows (the program's timings when none is scripted).
  static void UseTestMode();
  static void ScriptLoads(std::string_view adUnit, std::vector<LoadOutcome> outcomes);
  static void ScriptShows(std::string_view adUnit, std::vector<ShowTimeline> timelines);
  static void SetTablet(bool tablet);
  static void SetCountryCode(std::string_view country);
  // Holds the initialised callback until released.
  static void HoldInitialization(bool hold);
  // Delivers callbacks on another thread (the frame waits for it).
  static void DeliverOffMainThread(bool offThread);
  // Ends the running full-screen ad as its close button does; false when none shows.
  static bool CloseShowingAd();
  // The unit of the banner shown, if one is.
  static std::optional<std::string> ShownBanner();
  static const OverlayTimings& Timings();
};

}  // namespace services
