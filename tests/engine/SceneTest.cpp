// Scenes and templates: builders by name, single and additive loads, unloads, persistence, registries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace engine {
namespace {

using testing::Calls;
using testing::Recorder;

// Drives scene loads, unloads and template instantiation through a Scenario, then checks which
// scenes are loaded, which one is active and which callbacks ran. The fixture registers three
// scene builders, each making one root whose Recorder writes into a shared call list, so a test
// can compare callback order as plain text. A valid load or unload is only requested by its call
// and takes effect in the next run.Step(), so tests step before they check the result. Two small
// components show whether Awake waits until a builder or template has finished.
class Partner : public Component {};

// Reports at Awake whether a component added after it to the same object is already there.
class PartnerSeeker : public Component {
 public:
  // Shared by all instances and kept between tests in one process, so a test sets it to 0 before
  // counting.
  static inline int foundCount = 0;

 protected:
  // An Awake run straight from AddComponent would find no Partner yet and add 0.
  void Awake() override { foundCount += GetComponent<Partner>() != nullptr ? 1 : 0; }
};

// Keeps the order of the given list, so comparing the result checks load order as well as
// membership.
std::vector<std::string> Names(const std::vector<Scene*>& scenes) {
  std::vector<std::string> names;
  for (const Scene* scene : scenes) {
    names.push_back(scene->Name());
  }
  return names;
}

// Members are destroyed in reverse order, so calls outlives run and a Recorder that still reports
// during teardown has a list to write to.
struct SceneTest : ::testing::Test {
  Calls calls;
  Scenario run;

  void SetUp() override {
    for (const std::string name : {"Loading", "Main", "Other"}) {
      // The name is captured by value because the loop variable ends with each round; this is
      // captured for calls, so the builders are usable only while the fixture lives.
      SceneManager::Register(name, [this, name](Scene&) {
        GameObject::Create(name + "Root").AddComponent<Recorder>(calls, name);
      });
    }
  }
};

TEST_F(SceneTest, AnAdditiveLoadThenAnUnloadReplacesTheLoadingScene) {
  run.Boot("Loading");
  Task<void> load = SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  EXPECT_FALSE(load.IsCompleted());
  run.Step();
  EXPECT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(Names(SceneManager::LoadedScenes()), (std::vector<std::string>{"Loading", "Main"}));
  // An additive load leaves the active scene as it was; only the unload below passes that role on
  // to Main.
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Loading");

  Task<void> unload = SceneManager::UnloadScene("Loading");
  run.Step();

  EXPECT_TRUE(unload.IsCompletedSuccessfully());
  EXPECT_EQ(Names(SceneManager::LoadedScenes()), (std::vector<std::string>{"Main"}));
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Main");
  EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
  EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "OnDestroy:Loading"), calls.end());
}

TEST_F(SceneTest, ASingleLoadReplacesEveryLoadedSceneButKeepsPersistentObjects) {
  run.Boot("Loading");
  GameObject& persistent = GameObject::Create("Host");
  DontDestroyOnLoad(persistent);
  GameObject& plain = GameObject::Create("Plain");
  // A handle is used because the object is destroyed by the load below, after which the plain
  // reference would dangle.
  Handle<GameObject> plainHandle(plain);
  SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  run.Step();
  // Drops what both loads have recorded so far, so the list holds only the step that replaces the
  // scenes.
  calls.clear();

  SceneManager::LoadScene("Other");
  run.Step();

  // Host's persistent scene still exists but is not counted among the loaded ones.
  EXPECT_EQ(Names(SceneManager::LoadedScenes()), (std::vector<std::string>{"Other"}));
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Other");
  EXPECT_EQ(GameObject::Find("Host"), &persistent);
  EXPECT_EQ(persistent.GetScene(), &SceneManager::PersistentScene());
  EXPECT_FALSE(plainHandle);
  // Main awoke in the previous step, so its Start comes first here, while Loading had already
  // started. Both old scenes still get their Update and LateUpdate, then are torn down in load
  // order, and only then does Other awake. Its Start would follow in the next step.
  EXPECT_EQ(calls, (Calls{"Start:Main", "Update:Loading", "Update:Main", "LateUpdate:Loading",
                          "LateUpdate:Main", "OnDisable:Loading", "OnDestroy:Loading", "OnDisable:Main",
                          "OnDestroy:Main", "Awake:Other", "OnEnable:Other"}));
}

TEST_F(SceneTest, ObjectsMadeOutsideABuilderGoIntoTheActiveScene) {
  run.Boot("Loading");
  SceneManager::LoadScene("Main", LoadSceneMode::Additive);
  run.Step();
  Scene* main = SceneManager::GetSceneByName("Main");
  ASSERT_NE(main, nullptr);

  EXPECT_TRUE(SceneManager::SetActiveScene(*main));
  GameObject& made = GameObject::Create("Made");

  EXPECT_EQ(made.GetScene(), main);
  // MainRoot from the builder and Made give 2.
  EXPECT_EQ(main->RootCount(), 2u);
}

TEST_F(SceneTest, DontDestroyOnLoadRefusesAChildObject) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child", &parent);
  LogCapture capture;

  // The refusal is a logged warning and not an exception, and the child stays in its scene.
  DontDestroyOnLoad(child);

  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "root objects only"));
  EXPECT_NE(child.GetScene(), &SceneManager::PersistentScene());
}

TEST_F(SceneTest, BadLoadsAndUnloadsFaultTheirTasks) {
  run.Boot("Loading");
  LogCapture capture;

  // An unknown name faults at the call itself, with no step needed.
  EXPECT_TRUE(SceneManager::LoadScene("Missing").IsFaulted());
  // Main has a registered builder but was never loaded, so there is nothing to unload.
  EXPECT_TRUE(SceneManager::UnloadScene("Main").IsFaulted());
  Task<void> last = SceneManager::UnloadScene("Loading");
  run.Step();

  EXPECT_TRUE(last.IsFaulted());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Missing' is not registered"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "last loaded scene"));
  EXPECT_EQ(Names(SceneManager::LoadedScenes()), (std::vector<std::string>{"Loading"}));
}

TEST_F(SceneTest, ABuilderAndATemplateAwakeTheirObjectsOnlyOnceTheyAreComplete) {
  PartnerSeeker::foundCount = 0;
  SceneManager::Register("Pairs", [](Scene&) {
    GameObject& pair = GameObject::Create("Pair");
    pair.AddComponent<PartnerSeeker>();
    pair.AddComponent<Partner>();
  });
  Templates::Register("PairTemplate", [](GameObject& root) {
    GameObject& child = GameObject::Create("Child", &root);
    child.AddComponent<PartnerSeeker>();
    child.AddComponent<Partner>();
  });

  SceneManager::LoadScene("Pairs");
  run.Step();
  GameObject* instance = Templates::Instantiate("PairTemplate");

  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Name(), "PairTemplate");
  EXPECT_TRUE(instance->ActiveInHierarchy());
  // One hit from the scene and one from the template; if either awoke its objects early, the sum
  // would be below 2.
  EXPECT_EQ(PartnerSeeker::foundCount, 2);
}

TEST_F(SceneTest, DuplicateRegistrationsAreReportedWithBothPlaces) {
  LogCapture capture;
  // Must stay directly above the first registration: __LINE__ + 1 is taken as that call's line, so
  // anything put between them breaks the expected text.
  const int firstLine = __LINE__ + 1;
  EXPECT_TRUE(Templates::Register("Popup", [](GameObject&) {}));
  EXPECT_FALSE(Templates::Register("Popup", [](GameObject&) {}));
  EXPECT_FALSE(SceneManager::Register("Main", [](Scene&) {}));

  const std::string expected = "SceneTest.cpp:" + std::to_string(firstLine) + ", again at ";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Template 'Popup' is registered twice: first at "));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, expected));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene 'Main' is registered twice"));
  // The refused second registration leaves the first in place, with its original line.
  ASSERT_EQ(Templates::List().size(), 1u);
  EXPECT_EQ(Templates::List()[0].where.line, firstLine);
}

TEST_F(SceneTest, InstantiatingUnknownOrFailingTemplatesLeavesNothingBehind) {
  Templates::Register("Broken", [](GameObject& root) {
    // A child exists before the throw, so cleaning up has to remove a partly built tree and not
    // just a bare root.
    GameObject::Create("Part", &root);
    throw std::runtime_error("template failed");
  });
  LogCapture capture;

  EXPECT_EQ(Templates::Instantiate("Unknown"), nullptr);
  EXPECT_THROW(Templates::Instantiate("Broken"), std::runtime_error);

  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no template named 'Unknown'"));
  EXPECT_EQ(GameObject::Find("Broken"), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0u);
}

TEST_F(SceneTest, AnInstanceGoesUnderTheGivenParent) {
  Templates::Register("Item", [this](GameObject& root) { root.AddComponent<Recorder>(calls, "Item"); });
  GameObject& list = GameObject::Create("List");
  // Under an inactive parent the new item is inactive in the hierarchy, which holds back Awake and
  // OnEnable until the list is activated below.
  list.SetActive(false);

  GameObject* item = Templates::Instantiate("Item", &list);

  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Parent(), &list);
  EXPECT_TRUE(calls.empty());
  list.SetActive(true);
  EXPECT_EQ(calls, (Calls{"Awake:Item", "OnEnable:Item"}));
}

}  // namespace
}  // namespace engine
