// The per-edition settings asset of the service layer.
#include "core/QVSettings.h"

#include <memory>

#include "GameMode/GameModeSettings.h"
#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

// Loads the settings asset of the running edition on first use and keeps it in the process state.
// The game mode picks the resource name, LoadAsset turns the JSON text into a record, and Instance
// hands out a pointer to it. A failed load leaves the slot empty, and InstanceOrDefaults then
// supplies built-in values. The remaining methods answer from the fields of the loaded record.
struct LoadedQVSettings {
  std::unique_ptr<QVSettings> asset;
};

std::unique_ptr<QVSettings> LoadAsset(const std::string& name) {
  // Read as ordered JSON so the ad configurations keep the member order the asset wrote.
  auto text = engine::Resources::LoadText(name + ".json");
  // An absent asset gives nullptr without a log line, unlike a malformed one.
  if (!text) {
    return nullptr;
  }
  std::string error;
  auto json = engine::ParseOrderedJson(*text, &error);
  if (!json) {
    Debugging::Console::LogError("The service settings asset \"" + name + "\" is malformed (" + error +
                                 "); it is left unloaded");
    return nullptr;
  }
  auto asset = std::make_unique<QVSettings>();
  // The record starts with its built-in values, and on failure it is dropped whole, so no
  // half-filled settings get out.
  if (!engine::FromJson(*json, *asset)) {
    Debugging::Console::LogError("The service settings asset \"" + name +
                                 "\" is not a record; it is left unloaded");
    return nullptr;
  }
  // The ad configurations keep the asset's own text; their format belongs to the ads subsystem.
  for (auto [member, target] :
       {std::pair{"adConfigAndroid", &asset->adConfigAndroid}, std::pair{"adConfigIOS", &asset->adConfigIOS},
        std::pair{"adConfigWebGL", &asset->adConfigWebGL}}) {
    auto it = json->find(member);
    // A member that is absent or not an object leaves the empty object from the class in place.
    if (it != json->end() && it->is_object()) {
      *target = *it;
    }
  }
  return asset;
}

}  // namespace

const QVSettings* QVSettings::Instance() {
  auto& loaded = engine::Process::Current().State<LoadedQVSettings>();
  // Only a successful load fills the slot, so while the asset is missing or malformed each call
  // reads it again, and a malformed one logs its error each time.
  if (!loaded.asset) {
    loaded.asset = LoadAsset(SettingsName());
  }
  return loaded.asset.get();
}

const QVSettings& QVSettings::InstanceOrDefaults() {
  // Built once and never changed, so its reference outlives ResetSettings, while one to the loaded
  // asset does not.
  static const QVSettings defaults;
  const QVSettings* loaded = Instance();
  return loaded != nullptr ? *loaded : defaults;
}

// Destroys the record, so pointers and references taken from Instance must not be used afterwards.
void QVSettings::ResetSettings() {
  engine::Process::Current().State<LoadedQVSettings>().asset.reset();
}

// Game modes other than Tamberlyn take the Circle name. An empty edition name would fall back to
// SETTINGS_NAME.
std::string QVSettings::SettingsName() {
  const char* name = GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn
                         ? TamberlynQVName
                         : TamberlynCircleQVName;
  return *name != '\0' ? name : SETTINGS_NAME;
}

std::string QVSettings::SettingsPath() {
  const char* path = GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn
                         ? TamberlynQVPath
                         : TamberlynCircleQVPath;
  return *path != '\0' ? path : SETTINGS_PATH;
}

std::string QVSettings::GetAmazonAppIdForCurrentPlatform() const {
  return _amazonAndroidSettings.AppId();
}

// A tablet without its own slot uses the ordinary banner slot: with banner "a" and no tablet id,
// both kinds of device get "a".
std::string QVSettings::GetAmazonBannerSlotIdForCurrentPlatform(bool isTablet) const {
  const auto& android = _amazonAndroidSettings;
  if (isTablet && !android.BannerTabletSlotId().empty()) {
    return android.BannerTabletSlotId();
  }
  return android.BannerSlotId();
}

std::string QVSettings::GetAmazonInterstitialSlotIdForCurrentPlatform() const {
  return _amazonAndroidSettings.InterstitialSlotId();
}

std::string QVSettings::GetAmazonInterstitialVideoSlotIdForCurrentPlatform() const {
  return _amazonAndroidSettings.InterstitialVideoSlotId();
}

std::string QVSettings::GetAmazonRewardedSlotIdForCurrentPlatform() const {
  return _amazonAndroidSettings.RewardedSlotId();
}

// Either banner id is enough for true, the tablet one included.
bool QVSettings::HasAmazonBannerSlotIdForCurrentPlatform() const {
  return !_amazonAndroidSettings.BannerSlotId().empty() ||
         !_amazonAndroidSettings.BannerTabletSlotId().empty();
}

bool QVSettings::HasAmazonInterstitialSlotIdForCurrentPlatform() const {
  return !_amazonAndroidSettings.InterstitialSlotId().empty();
}

bool QVSettings::HasAmazonInterstitialVideoSlotIdForCurrentPlatform() const {
  return !_amazonAndroidSettings.InterstitialVideoSlotId().empty();
}

bool QVSettings::HasAmazonRewardedSlotIdForCurrentPlatform() const {
  return !_amazonAndroidSettings.RewardedSlotId().empty();
}

// The fallback repeats the member's built-in value, so an asset that stores an empty text still
// yields a usable key.
std::string QVSettings::BiRemoteConfigKey() const {
  return _biRemoteConfigKey.empty() ? "bi_analytics_config" : _biRemoteConfigKey;
}

std::string QVSettings::supportURL() const {
  Debugging::Console::LogWarning("URL is not set for platform, WebGL logic in the moment.");
  return {};
}
