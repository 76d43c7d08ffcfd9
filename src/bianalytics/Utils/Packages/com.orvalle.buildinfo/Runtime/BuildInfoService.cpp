// The build facts with their fallbacks: the platform's errors go to the engine log.
#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/BuildInfoService.h"

#include <exception>

#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/AndroidNativeBridge.h"
#include "core/Console.h"

namespace Orvalle::BuildInfo {

// Answers build questions from the platform's package manager, turning a std::exception into a
// logged fallback value. The store check builds on the name query, so a failed lookup compares
// "undefined" with the store's name and gives false.
std::int32_t BuildInfoService::GetVersionCode() {
  try {
    return AndroidNativeBridge::PackageManager::GetVersionCode();
  } catch (const std::exception& error) {
    Debugging::Console::LogException(error);
    return -1;
  }
}

std::string BuildInfoService::GetInstallingPackageName() {
  try {
    // An empty optional ends as the same "undefined" as a failure, but without a log entry.
    return AndroidNativeBridge::PackageManager::GetInstallingPackageName().value_or(Undefined);
  } catch (const std::exception& error) {
    Debugging::Console::LogException(error);
    return Undefined;
  }
}

bool BuildInfoService::IsValidInstallPackageName() {
  return IsValidInstallPackageName(GetInstallingPackageName());
}

bool BuildInfoService::IsValidInstallPackageName(const std::string& name) {
  return name == StorePackageName;
}

}  // namespace Orvalle::BuildInfo
