// A service's start-up template: configured before and after its components wake, kept across scene loads,
// and refused when it is missing or carries no start-up component.
#include "core/QV/SDKInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace {

// Checks the order in which a start-up template is configured and woken, and what is left when a
// template is refused. The test components append a word to one shared list from their hooks, so
// comparing that list with the expected one proves the order. InitializeObject calls the first
// settings hook, lets the components wake, then calls the second.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class RecordingService : public engine::Component {
 protected:
  void Awake() override { Calls().push_back("service awake"); }
};

class RecordingInitializer : public QV::SDKInitializer {
 public:
  void SetSettingsBeforeAwake() override { Calls().push_back("before awake"); }
  void SetSettingsAfterAwake() override { Calls().push_back("after awake"); }

 protected:
  void Awake() override { Calls().push_back("initializer awake"); }
};

TEST(SDKInitializerTest, TheSettingsComeBeforeAndAfterTheComponentsWakeAndTheObjectStays) {
  engine::Scenario scenario;
  // The list is static and outlives each test, so leftovers must be cleared first.
  Calls().clear();
  engine::Templates::Register("TestSDK", [](engine::GameObject& root) {
    // Added before the service, and expected to wake before it.
    root.AddComponent<RecordingInitializer>();
    root.AddComponent<RecordingService>();
  });
  // An empty scene, needed only so that there is something to load.
  engine::SceneManager::Register("Next", [](engine::Scene&) {});
  QV::SDKInitializer::InitializeObject("TestSDK");
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"before awake", "initializer awake", "service awake", "after awake"}));
  ASSERT_NE(QV::SDKInitializer::SDKObject(), nullptr);
  EXPECT_TRUE(QV::SDKInitializer::Initialized());
  engine::SceneManager::LoadScene("Next");
  // Gives the scene change time to take effect before the object is looked up.
  scenario.Step(2);
  EXPECT_NE(QV::SDKInitializer::SDKObject(), nullptr) << "it survives scene loads";
}

TEST(SDKInitializerTest, AMissingTemplateOrOneWithoutTheComponentLeavesNothing) {
  engine::Scenario scenario;
  Calls().clear();
  engine::Templates::Register("PlainSDK",
                              [](engine::GameObject& root) { root.AddComponent<RecordingService>(); });
  engine::LogCapture capture;
  QV::SDKInitializer::InitializeObject("NoSuchSDK");
  QV::SDKInitializer::InitializeObject("PlainSDK");
  // With a frame run before the checks, a component that woke late would also be noticed.
  scenario.Step();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no template \"NoSuchSDK\""));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"PlainSDK\" has no SDKInitializer"));
  EXPECT_TRUE(Calls().empty()) << "nothing of the refused template woke";
  EXPECT_EQ(QV::SDKInitializer::SDKObject(), nullptr);
  EXPECT_FALSE(QV::SDKInitializer::Initialized());
  EXPECT_TRUE(engine::FindObjectsOfType<RecordingService>(true).empty());
}

}  // namespace
