// The application's version code and installing store, as the BI client reports them; no error leaves it.
#pragma once

#include <cstdint>
#include <string>

namespace Orvalle::BuildInfo {

class BuildInfoService {
 public:
  static constexpr const char* StorePackageName = "com.android.vending";
  static constexpr const char* Undefined = "undefined";

  // 0 when no package manager can be reached; -1 when the platform raises an error (logged).
  static std::int32_t GetVersionCode();
  // "undefined" when unknown or when the platform raises an error (logged).
  static std::string GetInstallingPackageName();
  static bool IsValidInstallPackageName();
  static bool IsValidInstallPackageName(const std::string& name);
};

}  // namespace Orvalle::BuildInfo
