// Tests of the program's start-up wiring: which hooks run in which group, and which objects they build.
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FirebaseManagersParent.h"
#include "core/FirebasePart.h"
#include "core/MainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "services/ServiceCallLog.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  void Boot() {
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
  }
  engine::Scenario scenario_;
};

TEST_F(StartupTest, TheDependencyCheckRunsAndEveryFirebasePartStartsInCreationOrder) {
  engine::LogCapture capture;
  Boot();
  scenario_.Step(3);

  std::vector<std::string> started;
  for (const engine::LogLine& line : capture.Lines()) {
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
  EXPECT_EQ(firebase, (std::vector<std::string>{"CheckAndFixDependenciesAsync", "DependencyCheckResult"}));
  EXPECT_EQ(FirebaseManagersParent::DependencyStatus(), services::DependencyStatus::Available);
}

TEST_F(StartupTest, ThePersistentObjectsSurviveASceneLoad) {
  Boot();
  scenario_.Step();
  engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Elsewhere");
  scenario_.Step(2);

  for (const char* name : {"FirebaseManagers", "FirebaseCrashlytics", MainThreadDispatcher::ObjectName}) {
    EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
  }
  bool ran = false;
  MainThreadDispatcher::Enqueue([&ran] { ran = true; });
  scenario_.Step();
  EXPECT_TRUE(ran);
}

}  // namespace
