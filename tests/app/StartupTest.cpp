// Tests of the program's start-up wiring: which hooks run in which group, and which objects they build.
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attribution/AppsFlyerIndependentScript.h"
#include "core/FirebaseManagersParent.h"
#include "core/FirebasePart.h"
#include "core/MainThreadDispatcher.h"
#include "core/QV/SDKInitializer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "services/ServiceCallLog.h"

namespace {

// Boots the program through a scenario and judges the start-up by what it leaves behind: log
// lines, recorded service calls and live objects. Boot registers the start-up hooks first and only
// then boots the first scene. Each test then steps some frames, so that work put off to later
// frames is done before anything is checked.
class StartupTest : public ::testing::Test {
 protected:
  void Boot() {
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
  }
  engine::Scenario scenario_;
};

TEST_F(StartupTest, TheDependencyCheckRunsAndEveryFirebasePartStartsInCreationOrder) {
  // Opened before Boot, so that lines written during the boot itself are kept too.
  engine::LogCapture capture;
  Boot();
  scenario_.Step(3);

  std::vector<std::string> started;
  for (const engine::LogLine& line : capture.Lines()) {
    // The part's name is what stands before the marker: "FCMManager. Initialize" gives
    // "FCMManager". The analytics part is recognised by its whole data-collection line instead,
    // and since both kinds go into one list, the list has the order of the log.
    auto end = line.text.find(". Initialize");
    if (end != std::string::npos) {
      started.push_back(line.text.substr(0, end));
    } else if (line.text == "Enabling data collection.") {
      started.push_back("FirebaseAnalyticsManager");
    }
  }
  EXPECT_EQ(started, (std::vector<std::string>{"FCMManager", "FirebaseDBManager", "FirebaseAnalyticsManager",
                                               "RCManager", "DynamicLinksManager"}));

  std::vector<std::string> firebase;
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().CallsOf("firebase")) {
    firebase.push_back(call.operation);
  }
  // The whole list is compared, so a second check or any other call recorded under "firebase"
  // fails the test.
  EXPECT_EQ(firebase, (std::vector<std::string>{"CheckAndFixDependenciesAsync", "DependencyCheckResult"}));
  EXPECT_EQ(FirebaseManagersParent::DependencyStatus(), services::DependencyStatus::Available);
}

TEST_F(StartupTest, ThePersistentObjectsSurviveASceneLoad) {
  Boot();
  scenario_.Step();
  // The scene's builder is empty, so the objects found after the load cannot have been built by
  // it.
  engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Elsewhere");
  scenario_.Step(2);

  for (const char* name : {"FirebaseManagers", "FirebaseCrashlytics", MainThreadDispatcher::ObjectName}) {
    EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
  }
  // Finding the dispatcher's object does not show that it still works. The flag turns true only if
  // a frame after the load drains the queue.
  bool ran = false;
  MainThreadDispatcher::Enqueue([&ran] { ran = true; });
  scenario_.Step();
  EXPECT_TRUE(ran);
}

TEST_F(StartupTest, AttributionStartsBeforeTheFirstSceneAndBothClientsAfterIt) {
  Boot();
  scenario_.Step(3);
  std::vector<std::string> calls;
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().Calls()) {
    // The debug panel's gate asks for the device id before the first scene; it starts no client.
    const bool deviceId = call.operation == "RequestAppMetricaDeviceID";
    // Keeps the three attribution services in one list, in call order, so that their order
    // relative to each other can be compared.
    if ((call.service == "appmetrica" && !deviceId) || call.service == "appsflyer" ||
        call.service == "android_install_referrer") {
      calls.push_back(call.service + "." + call.operation);
    }
  }
  // The attribution manager, started before the first scene, asks for the referrer at the first drain of the
  // main-thread queue, once both clients have started.
  ASSERT_GE(calls.size(), 8u);
  // Only the first eight calls are fixed: one of AppMetrica, six of AppsFlyer, then the referrer
  // client's builder. Later calls are left open, and the size check above keeps begin() + 8 within
  // the list.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8),
            (std::vector<std::string>{"appmetrica.Activate", "appsflyer.setIsDebug", "appsflyer.initSDK",
                                      "appsflyer.enableTCFDataCollection", "appsflyer.setConsentData",
                                      "appsflyer.setCustomerUserId", "appsflyer.startSDK",
                                      "android_install_referrer.newBuilder"}));
  EXPECT_NE(engine::GameObject::Find(std::string(AppsFlyerIndependentScript::GO_NAME)), nullptr);
  EXPECT_TRUE(QV::SDKInitializer::Initialized());
}

}  // namespace
