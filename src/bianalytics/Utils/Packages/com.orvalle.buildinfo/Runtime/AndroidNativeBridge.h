// The package manager's answers through the Android runtime, every runtime object looked up on first need
// and kept; a lookup that finds nothing is tried again next time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/AndroidNativeBridgeGeneric.h"

namespace Orvalle::BuildInfo {

// Every operation may raise the runtime's errors; the build-info service catches them.
class AndroidNativeBridge {
 public:
  class AndroidVersion {
   public:
    // "SDK_INT" of "android.os.Build$VERSION"; nullopt when it cannot be had.
    static std::optional<std::int32_t> SdkInt();
  };

  class PlayerActivityClass {
   public:
    static std::optional<AndroidNativeBridgeObject> ApplicationContext();
  };

  class PackageManager {
   public:
    // 0 when no package manager or package info can be reached.
    static std::int32_t GetVersionCode();
    // nullopt when the installer is unknown.
    static std::optional<std::string> GetInstallingPackageName();

   private:
    static std::int32_t GetVersionCodeInternal();
    static std::optional<std::string> GetInstallingPackageNameInternal();
  };

 private:
  static std::optional<AndroidNativeBridgeObject> GetPackageManager();
  static std::optional<AndroidNativeBridgeObject> GetInstallSourceInfo();
  static std::string OwnPackageName();
};

}  // namespace Orvalle::BuildInfo
