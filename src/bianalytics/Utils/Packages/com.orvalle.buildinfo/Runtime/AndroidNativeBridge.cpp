// The package manager's answers through the Android runtime, with the runtime objects cached for the run.
#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/AndroidNativeBridge.h"

#include "engine/Process.h"

namespace Orvalle::BuildInfo {
namespace {

// Finds the app's version code and its installer by following a chain of Android objects: player
// class, activity, application context, package manager, then package info or install source. Each
// link is obtained from the one before and kept in a cache held by the current engine process.
// When a link comes back null the chain stops with an empty result or 0, and the links already
// found stay cached for the next attempt.
struct BridgeCache {
  std::optional<AndroidNativeBridgeClass> androidVersion;
  std::optional<AndroidNativeBridgeClass> playerClass;
  std::optional<AndroidNativeBridgeObject> currentActivity;
  std::optional<AndroidNativeBridgeObject> applicationContext;
  std::optional<AndroidNativeBridgeObject> packageManager;
  std::optional<AndroidNativeBridgeObject> packageInfo;
  std::optional<AndroidNativeBridgeObject> installSourceInfo;
};

BridgeCache& Cache() {
  return engine::Process::Current().State<BridgeCache>();
}

// Keeps a found object; an empty one is not kept, so the next need looks again.
std::optional<AndroidNativeBridgeObject> Kept(std::optional<AndroidNativeBridgeObject>& field,
                                              AndroidNativeBridgeObject found) {
  if (!found.IsNull()) {
    field = std::move(found);
  }
  // Callers come here only while the field is empty, so after a null lookup this returns nullopt.
  return field;
}

}  // namespace

std::optional<std::int32_t> AndroidNativeBridge::AndroidVersion::SdkInt() {
  BridgeCache& cache = Cache();
  if (!cache.androidVersion) {
    cache.androidVersion.emplace("android.os.Build$VERSION");
  }
  try {
    // Only the class wrapper is cached; the field is read at every call, so a failed read is tried
    // again next time.
    return cache.androidVersion->GetStatic<std::int32_t>("SDK_INT");
  } catch (const services::AndroidJavaException&) {
    return std::nullopt;
  }
}

std::optional<AndroidNativeBridgeObject> AndroidNativeBridge::PlayerActivityClass::ApplicationContext() {
  BridgeCache& cache = Cache();
  if (cache.applicationContext) {
    return cache.applicationContext;
  }
  if (!cache.playerClass) {
    cache.playerClass.emplace(services::AndroidRuntime::kPlayerClassName);
  }
  // The lookup runs only while no activity is kept. Returning on a null one guarantees that the
  // dereference below has a value.
  if (!cache.currentActivity &&
      !Kept(cache.currentActivity, cache.playerClass->GetStaticObject("currentActivity"))) {
    return std::nullopt;
  }
  return Kept(cache.applicationContext, cache.currentActivity->CallObject("getApplicationContext"));
}

std::optional<AndroidNativeBridgeObject> AndroidNativeBridge::GetPackageManager() {
  BridgeCache& cache = Cache();
  if (cache.packageManager) {
    return cache.packageManager;
  }
  const std::optional<AndroidNativeBridgeObject> context = PlayerActivityClass::ApplicationContext();
  if (!context) {
    return std::nullopt;
  }
  return Kept(cache.packageManager, context->CallObject("getPackageManager"));
}

// The callers in this class already hold a package manager, which is found only through a cached
// context, so they do not get the empty text.
std::string AndroidNativeBridge::OwnPackageName() {
  const std::optional<AndroidNativeBridgeObject> context = PlayerActivityClass::ApplicationContext();
  return context ? context->Call<std::string>("getPackageName") : std::string();
}

std::optional<AndroidNativeBridgeObject> AndroidNativeBridge::GetInstallSourceInfo() {
  BridgeCache& cache = Cache();
  if (cache.installSourceInfo) {
    return cache.installSourceInfo;
  }
  const std::optional<AndroidNativeBridgeObject> manager = GetPackageManager();
  if (!manager) {
    return std::nullopt;
  }
  return Kept(cache.installSourceInfo, manager->CallObject("getInstallSourceInfo", OwnPackageName()));
}

std::int32_t AndroidNativeBridge::PackageManager::GetVersionCode() {
  return GetVersionCodeInternal();
}

std::int32_t AndroidNativeBridge::PackageManager::GetVersionCodeInternal() {
  BridgeCache& cache = Cache();
  if (!cache.packageInfo) {
    const std::optional<AndroidNativeBridgeObject> manager = GetPackageManager();
    if (!manager) {
      return 0;
    }
    // The 0 is the flags argument of Android's getPackageInfo: no optional sections are requested,
    // as the version code is part of the basic answer.
    if (!Kept(cache.packageInfo, manager->CallObject("getPackageInfo", OwnPackageName(), 0))) {
      return 0;
    }
  }
  return cache.packageInfo->Get<std::int32_t>("versionCode");
}

std::optional<std::string> AndroidNativeBridge::PackageManager::GetInstallingPackageName() {
  return GetInstallingPackageNameInternal();
}

std::optional<std::string> AndroidNativeBridge::PackageManager::GetInstallingPackageNameInternal() {
  // Without the API level there is no telling which of the two calls below the device supports, so
  // the installer counts as unknown.
  const std::optional<std::int32_t> sdk = AndroidVersion::SdkInt();
  if (!sdk) {
    return std::nullopt;
  }
  std::optional<std::string> name;
  // Android added getInstallSourceInfo in API level 30. Level 30 takes this branch, and level 29
  // asks the package manager directly with the older call.
  if (*sdk >= 30) {
    const std::optional<AndroidNativeBridgeObject> source = GetInstallSourceInfo();
    if (source) {
      name = source->Call<std::optional<std::string>>("getInstallingPackageName");
    }
  } else if (const std::optional<AndroidNativeBridgeObject> manager = GetPackageManager()) {
    name = manager->Call<std::optional<std::string>>("getInstallerPackageName", OwnPackageName());
  }
  // Android returns null for an unknown installer; an empty name is folded into the same answer,
  // so callers have one case to test.
  if (name && name->empty()) {
    return std::nullopt;
  }
  return name;
}

}  // namespace Orvalle::BuildInfo
