// Tests of the analytics and attribution start-ups: the activation record, the client's start sequence, the
// switches of the settings asset and the callbacks from other threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AttributionFixture.h"
#include "attribution/AppMetricaInitializer.h"
#include "attribution/AppsFlyerIndependentScript.h"
#include "attribution/ConversionDataProviderManager.h"
#include "attribution/QuexvaneConversionDataHost.h"
#include "core/QV/DataManager.h"
#include "core/QV/SDKInitializer.h"
#include "engine/GameObject.h"
#include "services/AppsFlyer.h"

namespace {

using services::CallValue;

// Tests write a settings asset, run a start-up and then read the recorded service calls and the
// captured log. The asset has to be written before the start-up, since its keys and switches
// decide whether the service starts and with what values.
class StartupsTest : public attribution_test::AttributionTest {
 protected:
  void StartAppsFlyer() {
    AppsFlyerIndependentScript::Initialize();
    // The calls to the client are looked at only after this step, not straight after Initialize.
    scenario_.Step();
  }
};

TEST_F(StartupsTest, AppMetricaIsActivatedFromItsTemplateWithLocationLogsAndUpdateOff) {
  // Only the key comes from the asset; the other arguments checked below are not in it and have to
  // come from the template.
  WriteSettingsAsset(R"({"apiKeyAppMetrica": "metrica-key"})");
  // The template has to be registered before Initialize, which builds the activation from it.
  QV::AppMetricaInitializer::RegisterTemplate();
  QV::AppMetricaInitializer::Initialize();
  auto activations = Calls("appmetrica", "Activate");
  ASSERT_EQ(activations.size(), 1u);
  const services::ServiceCall& activate = activations[0];
  EXPECT_EQ(*activate.Argument("apiKey"), CallValue(std::string("metrica-key")));
  EXPECT_EQ(*activate.Argument("crashReporting"), CallValue(true));
  EXPECT_EQ(*activate.Argument("sessionTimeout"), CallValue(int64_t{10}));
  EXPECT_EQ(*activate.Argument("locationTracking"), CallValue(false));
  EXPECT_EQ(*activate.Argument("logs"), CallValue(false));
  EXPECT_EQ(*activate.Argument("firstActivationAsUpdate"), CallValue(false));
  EXPECT_EQ(*activate.Argument("dataSendingEnabled"), CallValue(true));
  EXPECT_TRUE(QV::SDKInitializer::Initialized());
  EXPECT_NE(QV::SDKInitializer::SDKObject(), nullptr);
}

TEST_F(StartupsTest, WithoutTheSettingsAssetNeitherServiceStarts) {
  // No asset is written here, so both start-ups meet the missing one. Each reports it with its own
  // error line, and neither reaches its service.
  engine::LogCapture capture;
  QV::AppMetricaInitializer::RegisterTemplate();
  QV::AppMetricaInitializer::Initialize();
  StartAppsFlyer();
  EXPECT_TRUE(Calls("appmetrica", "Activate").empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "The settings file is not found!"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[AF] QVSettings.Instance == null."));
  EXPECT_TRUE(Calls("appsflyer").empty());
}

TEST_F(StartupsTest, TheSwitchOffStopsTheAttributionStartWithItsLine) {
  // The asset exists but turns the client off, so the log line differs from the one for a missing
  // asset, and not even setIsDebug is called.
  WriteSettingsAsset(R"({"_useAppsFlyerSDK": false})");
  engine::LogCapture capture;
  StartAppsFlyer();
  EXPECT_TRUE(capture.Contains("[AF] UseAppsFlyerSDK == false."));
  EXPECT_TRUE(Calls("appsflyer").empty());
}

TEST_F(StartupsTest, TheClientStartsInOrderOnceWithTheAssetsKeysAndTheUserId) {
  WriteSettingsAsset(R"({"_useAppsFlyerSDK": true, "appsFlyerDevKeyAndroid": "dev-key", "appID": "app.id",)"
                     R"("_appsFlyerDebugMode": true})");
  StartAppsFlyer();
  // A second Initialize with a step of its own; if it started the client again, the list of
  // operations below would hold repeated entries.
  AppsFlyerIndependentScript::Initialize();
  scenario_.Step();
  // The order matters as much as the set: consent data and the user id have to be given before
  // startSDK, so that the client starts with them in place.
  EXPECT_EQ(Operations("appsflyer"),
            (std::vector<std::string>{"setIsDebug", "initSDK", "enableTCFDataCollection", "setConsentData",
                                      "setCustomerUserId", "startSDK"}));
  const auto init = Calls("appsflyer", "initSDK")[0];
  EXPECT_EQ(*init.Argument("devKey"), CallValue(std::string("dev-key")));
  EXPECT_EQ(*init.Argument("appId"), CallValue(std::string("app.id")));
  // The listener is handed over with initSDK, so it is registered before the client starts.
  EXPECT_EQ(*init.Argument("listener"), CallValue(true));
  EXPECT_EQ(*Calls("appsflyer", "setIsDebug")[0].Argument("isDebug"), CallValue(true));
  EXPECT_EQ(*Calls("appsflyer", "setConsentData")[0].Argument("isUserSubjectToGDPR"), CallValue(false));
  // The service's id is "sim-" followed by the customer user id, so a user id of "42" would give
  // "sim-42". Equality therefore shows that the client was given the id of the data manager.
  EXPECT_EQ(services::AppsFlyer::GetAppsFlyerId(), "sim-" + QV::DataManager::UserID());
  EXPECT_EQ(engine::GameObject::Find(std::string(AppsFlyerIndependentScript::GO_NAME)) != nullptr, true);
}

TEST_F(StartupsTest, CallbacksFromAnotherThreadReachTheLogAppMetricaAndTheManagerOnTheMainThread) {
  WriteSettingsAsset(R"({"_useAppsFlyerSDK": true, "_useConversionDataProvider": true})");
  // Registered before the start, so the host is in place when the conversion data reaches the
  // manager.
  ConversionDataHostInstaller::Register();
  StartAppsFlyer();
  services::IAppsFlyerConversionData* listener = services::AppsFlyer::Listener();
  // Stops the test here, since the thread below calls through this pointer without a check.
  ASSERT_NE(listener, nullptr);
  engine::LogCapture capture;
  // One thread makes all four calls one after another, so their order is fixed and the log below
  // can be compared entry by entry.
  std::thread client([listener] {
    listener->onConversionDataSuccess(R"({"media_source":"net","campaign":"fall"})");
    listener->onConversionDataFail("timeout");
    listener->onAppOpenAttribution("{}");
    listener->onAppOpenAttributionFailure("gone");
  });
  // Joined before the steps, so all four callbacks have been handed over when the main thread
  // starts to work through them.
  client.join();
  scenario_.Step(2);

  std::vector<std::string> logged;
  for (const services::ServiceCall& call : Calls("appsflyer", "AFLog")) {
    logged.push_back(Text(call, "method"));
  }
  // The first four entries follow the order of the calls. "onConversionDataSuccess" comes last
  // although its data came first, so that part of the success handling runs after the other
  // callbacks have been logged.
  EXPECT_EQ(logged, (std::vector<std::string>{"didReceiveConversionData", "didReceiveConversionDataWithError",
                                              "onAppOpenAttribution", "onAppOpenAttributionFailure",
                                              "onConversionDataSuccess"}));
  auto external = Calls("appmetrica", "ReportExternalAttribution");
  ASSERT_EQ(external.size(), 1u);
  // AppMetrica gets the JSON text as the client gave it, while the manager below takes single
  // members from it.
  EXPECT_EQ(external[0].payload, R"({"media_source":"net","campaign":"fall"})");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[AF] Conversion data error: timeout"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[AF] onAppOpenAttributionFailure: gone"));
  EXPECT_EQ(ConversionDataProviderManager::AppliedMediaSource(), "net");
  EXPECT_EQ(ConversionDataProviderManager::AppliedCampaign(), "fall");

  // Invoked on the main thread, so the entry is expected at once, without a step: 200 becomes
  // "status code 200".
  services::AppsFlyer::OnRequestResponse().Invoke(200);
  EXPECT_EQ(Text(Calls("appsflyer", "AFLog").back(), "text"), "status code 200");
}

}  // namespace
