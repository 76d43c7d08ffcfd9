// The per-edition settings asset of the service layer: start-up scenes, service switches and keys, ads,
// links.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "engine/JsonFields.h"

// Where the banner stands on the screen.
enum class BannerPosition {
  // Top and bottom rows follow row * 3 + column, so BottomCenter is 2 * 3 + 1 = 7. The middle row
  // does not.
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  // The middle row begins with its centre: 3 is the centre, 4 the left and 5 the right. Code that
  // derives a column from value % 3 would be wrong here.
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8
};

// The explicit numbers keep existing values in place when a platform is added. OK is also the
// value a new settings record starts with.
enum class WebGlPlatform { OK = 0, VK = 1, Yandex = 2 };

// The pre-bidding identifiers of one platform.
struct AmazonPlatformSettings {
  // Every identifier here starts as an empty text, which stands for "not set" in the Has... tests
  // of QVSettings.
  std::string _appId;
  std::string _bannerSlotId;
  // Optional: while it is empty, tablets are given _bannerSlotId instead.
  std::string _bannerTabletSlotId;
  std::string _interstitialSlotId;
  std::string _interstitialVideoSlotId;
  std::string _rewardedSlotId;

  // The accessors return references into this record, so for the loaded asset they stay valid only
  // until ResetSettings. Copy the text to keep it longer.
  const std::string& AppId() const { return _appId; }
  const std::string& BannerSlotId() const { return _bannerSlotId; }
  const std::string& BannerTabletSlotId() const { return _bannerTabletSlotId; }
  const std::string& InterstitialSlotId() const { return _interstitialSlotId; }
  const std::string& InterstitialVideoSlotId() const { return _interstitialVideoSlotId; }
  const std::string& RewardedSlotId() const { return _rewardedSlotId; }

  // Pairs each JSON name with its member for the engine's JSON reader. The quoted names are the
  // asset's keys, so renaming a member is harmless as long as its quoted name stays the same.
  static constexpr auto Fields() {
    using S = AmazonPlatformSettings;
    return std::tuple{engine::Field("_appId", &S::_appId),
                      engine::Field("_bannerSlotId", &S::_bannerSlotId),
                      engine::Field("_bannerTabletSlotId", &S::_bannerTabletSlotId),
                      engine::Field("_interstitialSlotId", &S::_interstitialSlotId),
                      engine::Field("_interstitialVideoSlotId", &S::_interstitialVideoSlotId),
                      engine::Field("_rewardedSlotId", &S::_rewardedSlotId)};
  }
};

// The default analytics filter lists: JSON texts of the form {"Items":[…]} and their array forms.
struct AnalyticSettings {
  // Off in a new record, and this struct only stores it.
  bool _showTools = false;
  // The array and text forms are separate fields. Nothing here derives one from the other, so a
  // change to a list has to be made in both.
  std::vector<std::string> _blackListArray;
  std::vector<std::string> _whiteListArray;
  // Starts as a complete JSON object with an empty list rather than an empty text, so that parsing
  // the default works.
  std::string _blackList = R"({"Items":[]})";
  std::string _whiteList = R"({"Items":[]})";

  // BlackList and WhiteList return the JSON texts, not the arrays.
  const std::string& BlackList() const { return _blackList; }
  const std::string& WhiteList() const { return _whiteList; }

  // All five members are listed, both forms of each list included. A new member needs its own
  // entry to be read from the asset.
  static constexpr auto Fields() {
    using S = AnalyticSettings;
    return std::tuple{
        engine::Field("_showTools", &S::_showTools), engine::Field("_blackListArray", &S::_blackListArray),
        engine::Field("_whiteListArray", &S::_whiteListArray), engine::Field("_blackList", &S::_blackList),
        engine::Field("_whiteList", &S::_whiteList)};
  }
};

// One plain record of settings that is filled in two passes. Fields maps most members to their
// asset keys, and LoadAsset then copies the three ad configurations separately. The values written
// beside the members are the ones InstanceOrDefaults serves while no asset is loaded. The static
// methods manage the loaded copy, and Instance hands it out as const, so readers share one record
// and cannot change it through that pointer.
class QVSettings {
 public:
  // Resource names carry no extension. LoadAsset appends ".json", so this one is read as
  // "QuexvaneKVX.json".
  static constexpr const char* TamberlynQVName = "QuexvaneKVX";
  static constexpr const char* TamberlynCircleQVName = "QuexvaneKVXC";
  // Used only when the running edition's own name is empty.
  static constexpr const char* SETTINGS_NAME = "Quexvane";
  // Each path repeats the matching name as its file name, so a name and its path have to be
  // changed together. Loading goes by the name and does not use the path.
  static constexpr const char* TamberlynQVPath = "Assets/Config/Resources/QuexvaneKVX.asset";
  static constexpr const char* TamberlynCircleQVPath = "Assets/Config/Resources/QuexvaneKVXC.asset";
  // The counterpart of SETTINGS_NAME for SettingsPath.
  static constexpr const char* SETTINGS_PATH = "Assets/Config/Resources/Quexvane.asset";
  // The built-in value of loadingSceneName, just as the next constant is that of mainSceneName.
  static constexpr const char* DefaultLoadingSceneName = "LoadingScene";
  static constexpr const char* DefaultMainSceneName = "MainScene";

  // The asset of the running edition, loaded on first use; nullptr while it is missing (each call then tries
  // again). Valid until ResetSettings or the process resets.
  static const QVSettings* Instance();
  // The loaded asset, or a new asset's built-in values while it is missing, for readers that need values
  // rather than the asset itself. Valid like Instance.
  static const QVSettings& InstanceOrDefaults();
  // Forgets the loaded asset; the next Instance loads it again.
  static void ResetSettings();
  // The running edition's resource name and project path.
  static std::string SettingsName();
  // Chooses by game mode exactly as SettingsName does, so both describe the same edition. It only
  // returns the text and opens nothing.
  static std::string SettingsPath();

  // Pre-bidding slots of the running platform (Android); empty texts and false tests without a record.
  std::string GetAmazonAppIdForCurrentPlatform() const;
  // Returns the tablet slot only when `isTablet` is true and that slot is set; otherwise the
  // ordinary slot, which may be empty.
  std::string GetAmazonBannerSlotIdForCurrentPlatform(bool isTablet) const;
  std::string GetAmazonInterstitialSlotIdForCurrentPlatform() const;
  std::string GetAmazonInterstitialVideoSlotIdForCurrentPlatform() const;
  std::string GetAmazonRewardedSlotIdForCurrentPlatform() const;
  // True when the ordinary or the tablet banner slot is set.
  bool HasAmazonBannerSlotIdForCurrentPlatform() const;
  bool HasAmazonInterstitialSlotIdForCurrentPlatform() const;
  // Video interstitials have a slot of their own. A plain interstitial slot does not make this
  // true.
  bool HasAmazonInterstitialVideoSlotIdForCurrentPlatform() const;
  bool HasAmazonRewardedSlotIdForCurrentPlatform() const;

  // The three ad configurations as JSON text, as the remote-configuration defaults take them.
  std::string AndroidMaxSDKjsonConfig() const { return adConfigAndroid.dump(); }
  // An asset without this configuration yields "{}", which is still valid JSON. Each call writes
  // the text anew, in the member order of the asset.
  std::string IOSMaxSDKjsonConfig() const { return adConfigIOS.dump(); }
  std::string WebGLADjsonConfig() const { return adConfigWebGL.dump(); }

  // The attribution and analytics start-up values.
  const std::string& AppMetricaApiKey() const { return apiKeyAppMetrica; }
  // Returns the stored switch alone. It can be true while the developer keys are still empty.
  bool UseAppsFlyerSDK() const { return _useAppsFlyerSDK; }
  // Both platforms' keys are exposed side by side, and choosing the right one is left to the
  // caller.
  const std::string& AppsFlyerDevKeyAndroid() const { return appsFlyerDevKeyAndroid; }
  const std::string& AppsFlyerDevKeyiOS() const { return appsFlyerDevKeyiOS; }
  // Reads the member appID, whose asset key is also "appID".
  const std::string& AppsFlyerAppID() const { return appID; }
  bool AppsFlyerDebugMode() const { return _appsFlyerDebugMode; }
  bool UseConversionDataProvider() const { return _useConversionDataProvider; }
  // True in a new record although UseConversionDataProvider is false there, so it does not tell
  // whether the provider is in use.
  bool ConversionDataEnableLogs() const { return _conversionDataEnableLogs; }

  // Turns a percentage into a fraction: 45 becomes 0.45. Nothing is clamped, so 150 gives 1.5, and
  // the built-in 0 gives 0.
  float HeightPercent() const { return _heightPercent / 100.0f; }
  // The stored key, or "bi_analytics_config" when the asset holds an empty text. Read the key
  // through this method, since the member itself can be empty.
  std::string BiRemoteConfigKey() const;
  // The web build's links: the empty text while a link is not set.
  const std::string& OKTermsUrl() const { return _okTermsUrl; }
  const std::string& OKPrivacyPolicyUrl() const { return _okPrivacyPolicyUrl; }
  const std::string& OKCommunityUrl() const { return _okCommunityUrl; }
  // The member and its asset key are both spelled "_okSupportpUrl", and the key in the asset has
  // to match that spelling.
  const std::string& OKSupportUrl() const { return _okSupportpUrl; }
  const std::string& VKCommunityUrl() const { return _vkCommunityUrl; }
  // Logs that no support address exists for the running platform; the empty text.
  std::string supportURL() const;

  // Build and start-up.
  bool isMobile = false;
  bool _isGsTemplate = false;
  // The switch and the name are stored independently: loadingSceneName holds a scene name even
  // while this is false. The class does not combine them, so the reader has to check both.
  bool overloadLoadingSceneName = false;
  std::string loadingSceneName = DefaultLoadingSceneName;
  // Works with mainSceneName in the same way.
  bool overloadMainSceneName = false;
  std::string mainSceneName = DefaultMainSceneName;
  float splashDelay = 3;  // seconds
  bool initializeFB = false;
  // Empty in a new record, while preloadLoadingPrefab starts as true, so a reader has to allow for
  // preloading being on with no template named.
  std::string loadingPrefab;  // name of the loading-screen template carrying the loading customizer
  bool preloadLoadingPrefab = true;
  std::string fbAppId;
  std::string fbAppName;
  // Attribution.
  bool _useAppsFlyerSDK = false;
  std::string appsFlyerDevKeyAndroid;
  std::string appsFlyerDevKeyiOS;
  std::string appID;
  bool _appsFlyerDebugMode = false;
  bool _appsFlyerSandbox = false;
  bool _useConversionDataProvider = false;
  bool _conversionDataEnableLogs = true;
  // Business-intelligence client.
  bool _useBiAnalytics = false;
  bool _biUseTestConfig = false;
  bool _biEnableLogs = true;
  bool _biForwardParameters = true;
  bool _biIsTestDevice = false;
  bool _biEnableEventValidation = false;
  // Not empty by default; BiRemoteConfigKey covers the asset that blanks it.
  std::string _biRemoteConfigKey = "bi_analytics_config";
  // Revenue level events.
  bool _useRevenueLevelEvents = false;
  bool _revenueLevelEventsEnableLogs = false;
  // Analytics.
  std::string apiKeyAppMetrica;
  bool revenueAutoTrackingEnabled = false;
  bool sendExtraAdRevenueEventsByAdTypes = false;
  // A nested record with its own Fields table, stored under the key "Analytic".
  AnalyticSettings Analytic;
  // Advertising; the ad configurations are kept as the asset wrote them, the ads subsystem reads their
  // format.
  std::string apiKeyMaxSDK;
  std::string adMobKeyAndroid;
  std::string adMobKeyIOS;
  // Starts as an empty object because a default-constructed JSON value is null and would be dumped
  // as "null" instead of "{}". The ordered type keeps the members as written, where the plain
  // nlohmann::json type sorts them by key.
  nlohmann::ordered_json adConfigAndroid = nlohmann::ordered_json::object();
  nlohmann::ordered_json adConfigIOS = nlohmann::ordered_json::object();
  nlohmann::ordered_json adConfigWebGL = nlohmann::ordered_json::object();
  bool _useAmazonAds = false;
  bool _amazonTestMode = false;
  // The source of every ...ForCurrentPlatform answer in this class.
  AmazonPlatformSettings _amazonAndroidSettings;
  // Read from the asset like the Android record, but none of the slot getters in this class
  // consult it.
  AmazonPlatformSettings _amazonIosSettings;
  // A new record starts at TopLeft, which has the value 0.
  BannerPosition bannerPosition = BannerPosition::TopLeft;
  bool setColor = false;
  engine::Color bgBannerColor;
  // Sign-in and realtime database.
  bool _useGoogleSignIn = false;
  std::string _googleWebClientClientID;
  bool _useFirebaseRTDB = false;
  // Links.
  std::string universalGameUrl;
  std::string androidGameUrl;
  std::string iOSGameUrl;
  std::string androidDeveloperUrl;
  std::string iOSDeveloperUrl;
  // Has to hold a single plain address: the service layer's SendFeedbackEmail tests it before
  // building the mail link and opens nothing if the test fails.
  std::string supportEmail;
  std::string _privacyPolicyUrl;
  std::string _termsOfUseUrl;
  // Web build.
  float _heightPercent = 0;
  float _targetAspect = 0;
  std::vector<std::string> _musicPaths;
  // The web links are not selected by this value: the OK and VK accessors each return their own
  // member whichever platform is set here.
  WebGlPlatform SelectedPlatform = WebGlPlatform::OK;
  std::string _okTermsUrl;
  std::string _okPrivacyPolicyUrl;
  std::string _okCommunityUrl;
  std::string _okSupportpUrl;
  int _vkRewardedSessionLimit = 10;
  int _vkRewardedDayLimit = 50;
  std::string _vkCommunityUrl;
  // Debug and custom settings.
  bool _useDebugPanel = false;
  std::string CustomSettingsServerAddress;

  // Every data member has an entry here except adConfigAndroid, adConfigIOS and adConfigWebGL,
  // which LoadAsset copies itself to keep their own format. Adding a member takes two steps:
  // declare it with a built-in value, then list it here under its asset key. Without the entry the
  // asset's value is not read and the built-in one stays.
  static constexpr auto Fields() {
    using S = QVSettings;
    // Joins six smaller tuples into one flat tuple. The grouping only keeps the list readable, and
    // a reader of the result sees no nesting, so an entry may go into any group.
    return std::tuple_cat(
        std::tuple{engine::Field("isMobile", &S::isMobile), engine::Field("_isGsTemplate", &S::_isGsTemplate),
                   engine::Field("overloadLoadingSceneName", &S::overloadLoadingSceneName),
                   engine::Field("loadingSceneName", &S::loadingSceneName),
                   engine::Field("overloadMainSceneName", &S::overloadMainSceneName),
                   engine::Field("mainSceneName", &S::mainSceneName),
                   engine::Field("splashDelay", &S::splashDelay),
                   engine::Field("initializeFB", &S::initializeFB),
                   engine::Field("loadingPrefab", &S::loadingPrefab),
                   engine::Field("preloadLoadingPrefab", &S::preloadLoadingPrefab),
                   engine::Field("fbAppId", &S::fbAppId), engine::Field("fbAppName", &S::fbAppName)},
        std::tuple{engine::Field("_useAppsFlyerSDK", &S::_useAppsFlyerSDK),
                   engine::Field("appsFlyerDevKeyAndroid", &S::appsFlyerDevKeyAndroid),
                   engine::Field("appsFlyerDevKeyiOS", &S::appsFlyerDevKeyiOS),
                   engine::Field("appID", &S::appID),
                   engine::Field("_appsFlyerDebugMode", &S::_appsFlyerDebugMode),
                   engine::Field("_appsFlyerSandbox", &S::_appsFlyerSandbox),
                   engine::Field("_useConversionDataProvider", &S::_useConversionDataProvider),
                   engine::Field("_conversionDataEnableLogs", &S::_conversionDataEnableLogs)},
        std::tuple{engine::Field("_useBiAnalytics", &S::_useBiAnalytics),
                   engine::Field("_biUseTestConfig", &S::_biUseTestConfig),
                   engine::Field("_biEnableLogs", &S::_biEnableLogs),
                   engine::Field("_biForwardParameters", &S::_biForwardParameters),
                   engine::Field("_biIsTestDevice", &S::_biIsTestDevice),
                   engine::Field("_biEnableEventValidation", &S::_biEnableEventValidation),
                   engine::Field("_biRemoteConfigKey", &S::_biRemoteConfigKey),
                   engine::Field("_useRevenueLevelEvents", &S::_useRevenueLevelEvents),
                   engine::Field("_revenueLevelEventsEnableLogs", &S::_revenueLevelEventsEnableLogs)},
        std::tuple{
            engine::Field("apiKeyAppMetrica", &S::apiKeyAppMetrica),
            engine::Field("revenueAutoTrackingEnabled", &S::revenueAutoTrackingEnabled),
            engine::Field("sendExtraAdRevenueEventsByAdTypes", &S::sendExtraAdRevenueEventsByAdTypes),
            engine::Field("Analytic", &S::Analytic), engine::Field("apiKeyMaxSDK", &S::apiKeyMaxSDK),
            engine::Field("adMobKeyAndroid", &S::adMobKeyAndroid),
            engine::Field("adMobKeyIOS", &S::adMobKeyIOS), engine::Field("_useAmazonAds", &S::_useAmazonAds),
            engine::Field("_amazonTestMode", &S::_amazonTestMode),
            engine::Field("_amazonAndroidSettings", &S::_amazonAndroidSettings),
            engine::Field("_amazonIosSettings", &S::_amazonIosSettings),
            engine::Field("bannerPosition", &S::bannerPosition), engine::Field("setColor", &S::setColor),
            engine::Field("bgBannerColor", &S::bgBannerColor)},
        std::tuple{engine::Field("_useGoogleSignIn", &S::_useGoogleSignIn),
                   engine::Field("_googleWebClientClientID", &S::_googleWebClientClientID),
                   engine::Field("_useFirebaseRTDB", &S::_useFirebaseRTDB),
                   engine::Field("universalGameUrl", &S::universalGameUrl),
                   engine::Field("androidGameUrl", &S::androidGameUrl),
                   engine::Field("iOSGameUrl", &S::iOSGameUrl),
                   engine::Field("androidDeveloperUrl", &S::androidDeveloperUrl),
                   engine::Field("iOSDeveloperUrl", &S::iOSDeveloperUrl),
                   engine::Field("supportEmail", &S::supportEmail),
                   engine::Field("_privacyPolicyUrl", &S::_privacyPolicyUrl),
                   engine::Field("_termsOfUseUrl", &S::_termsOfUseUrl)},
        std::tuple{engine::Field("_heightPercent", &S::_heightPercent),
                   engine::Field("_targetAspect", &S::_targetAspect),
                   engine::Field("_musicPaths", &S::_musicPaths),
                   engine::Field("SelectedPlatform", &S::SelectedPlatform),
                   engine::Field("_okTermsUrl", &S::_okTermsUrl),
                   engine::Field("_okPrivacyPolicyUrl", &S::_okPrivacyPolicyUrl),
                   engine::Field("_okCommunityUrl", &S::_okCommunityUrl),
                   engine::Field("_okSupportpUrl", &S::_okSupportpUrl),
                   engine::Field("_vkRewardedSessionLimit", &S::_vkRewardedSessionLimit),
                   engine::Field("_vkRewardedDayLimit", &S::_vkRewardedDayLimit),
                   engine::Field("_vkCommunityUrl", &S::_vkCommunityUrl),
                   engine::Field("_useDebugPanel", &S::_useDebugPanel),
                   engine::Field("CustomSettingsServerAddress", &S::CustomSettingsServerAddress)});
  }
};
