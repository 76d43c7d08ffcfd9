// The build facts through the Android runtime: the installing store on old and new systems, the version
// code, and the fallbacks when the platform fails.
#include "bianalytics/Utils/Packages/com.orvalle.buildinfo/Runtime/BuildInfoService.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "services/AndroidRuntime.h"

namespace Orvalle::BuildInfo {
namespace {

using services::AndroidPackageFacts;
using services::AndroidRuntime;

// Covers the reported name and the verdict together: only the exact Play Store package counts as
// valid, and a missing or empty installer is reported as "undefined".
TEST(BuildInfoServiceTest, TheInstallerDecidesWhetherTheInstallIsValid) {
  struct Case {
    std::optional<std::string> installer;
    std::int32_t sdk;
    const char* reported;
    bool valid;
  };
  // The SDK values lie on both sides of 30, the level at which Android introduced
  // getInstallSourceInfo; the outcome must not depend on it.
  const Case cases[] = {
      {"com.android.vending", 33, "com.android.vending", true},
      {"com.android.vending", 29, "com.android.vending", true},
      {"com.other.store", 30, "com.other.store", false},
      {std::nullopt, 33, "undefined", false},
      {"", 33, "undefined", false},
      {std::nullopt, 26, "undefined", false},
  };
  for (const Case& c : cases) {
    engine::Scenario run;
    AndroidPackageFacts facts = AndroidRuntime::DefaultPackageFacts();
    facts.installer = c.installer;
    facts.sdkInt = c.sdk;
    AndroidRuntime::ScriptPackageFacts(facts);
    // Names the row when a check in the loop fails.
    SCOPED_TRACE(c.installer.value_or("<none>") + " on SDK " + std::to_string(c.sdk));
    EXPECT_EQ(BuildInfoService::GetInstallingPackageName(), c.reported);
    EXPECT_EQ(BuildInfoService::IsValidInstallPackageName(), c.valid);
  }
  // This overload judges the name it is given, and the comparison is case-sensitive.
  EXPECT_TRUE(BuildInfoService::IsValidInstallPackageName("com.android.vending"));
  EXPECT_FALSE(BuildInfoService::IsValidInstallPackageName("com.android.Vending"));
}

TEST(BuildInfoServiceTest, TheVersionCodeComesFromTheBuildAndIsReadOnEveryCall) {
  engine::Scenario run;
  // The build declares 0.1.0.
  EXPECT_EQ(BuildInfoService::GetVersionCode(), 100);
  // The facts change after the first read, so a cached version code would still give 100 here.
  AndroidPackageFacts facts = AndroidRuntime::DefaultPackageFacts();
  facts.versionCode = 20417;
  AndroidRuntime::ScriptPackageFacts(facts);
  EXPECT_EQ(BuildInfoService::GetVersionCode(), 20417);
}

TEST(BuildInfoServiceTest, PlatformFailuresGiveTheFallbacksAndAreLogged) {
  engine::Scenario run;
  engine::LogCapture log;
  AndroidPackageFacts facts = AndroidRuntime::DefaultPackageFacts();
  // An installer is named on purpose, so "undefined" below can only come from the failure and not
  // from an absent store.
  facts.installer = "com.android.vending";
  facts.versionCodeFails = true;
  facts.installerFails = true;
  AndroidRuntime::ScriptPackageFacts(facts);
  EXPECT_EQ(BuildInfoService::GetVersionCode(), -1);
  EXPECT_EQ(BuildInfoService::GetInstallingPackageName(), "undefined");
  // One line for each of the two failed calls.
  EXPECT_EQ(log.Lines().size(), 2U);

  // The installer can be read again, but without the SDK level the lookup still ends in the
  // fallback.
  facts.installerFails = false;
  facts.sdkFails = true;
  AndroidRuntime::ScriptPackageFacts(facts);
  EXPECT_EQ(BuildInfoService::GetInstallingPackageName(), "undefined");
}

TEST(BuildInfoServiceTest, NoPackageManagerGivesVersionCodeZeroUntilOneIsReached) {
  engine::Scenario run;
  AndroidPackageFacts facts = AndroidRuntime::DefaultPackageFacts();
  facts.packageManagerReachable = false;
  AndroidRuntime::ScriptPackageFacts(facts);
  // Zero means no package manager was reached, as distinct from the -1 given when the version read
  // itself fails.
  EXPECT_EQ(BuildInfoService::GetVersionCode(), 0);
  EXPECT_EQ(BuildInfoService::GetInstallingPackageName(), "undefined");
  // The earlier miss is not remembered: the next call asks again and gets the build's code.
  facts.packageManagerReachable = true;
  AndroidRuntime::ScriptPackageFacts(facts);
  EXPECT_EQ(BuildInfoService::GetVersionCode(), 100);
}

}  // namespace
}  // namespace Orvalle::BuildInfo
