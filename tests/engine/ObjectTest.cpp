// Game objects and components: hierarchy, activation callbacks, lookups, handles and destruction.
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Scenario.h"

namespace engine {
namespace {

using testing::Calls;
using testing::Recorder;

// Builds small object trees inside a Scenario and checks callbacks, lookups, sibling order,
// handles and destruction. Recorder components append each callback with their tag to a shared
// Calls list, and most tests compare that list whole, so a surplus call fails as well as a missing
// one. Activation callbacks come at once, while Start, the updates and the destruction itself wait
// for Step. Marker and Special are a base and a derived type, so that lookups by base can be seen
// to find both.
class Marker : public Component {};
class Special : public Marker {};

// Looks up a sibling added after it; finds it only when the object was awoken after being filled.
class SiblingSeeker : public Component {
 public:
  bool found = false;

 protected:
  void Awake() override { found = GetComponent<Special>() != nullptr; }
};

TEST(ObjectTest, AddingToAnInactiveObjectDefersAwakeUntilItIsActivated) {
  // Recorders keep writing to this list, so it is declared before the run and outlives it.
  Calls calls;
  Scenario run;
  GameObject& parent = GameObject::Create("Parent");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("Child", &parent);
  child.AddComponent<Recorder>(calls, "C");
  EXPECT_TRUE(calls.empty());
  // The child's own flag stays on; it is the inactive parent that makes it inactive in the
  // hierarchy and holds back Awake.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);

  // Awake comes once, with the first activation, while OnEnable comes with each. Start is absent
  // because no frame was stepped.
  EXPECT_EQ(calls, (Calls{"Awake:C", "OnEnable:C", "OnDisable:C", "OnEnable:C"}));
}

TEST(ObjectTest, DisablingAComponentStopsItsUpdatesAndCallbacksPair) {
  Calls calls;
  Scenario run;
  Recorder& recorder = GameObject::Create("R").AddComponent<Recorder>(calls, "R");
  recorder.SetEnabled(false);
  run.Step();
  recorder.SetEnabled(true);
  // Enabling what is already enabled must not give a second OnEnable.
  recorder.SetEnabled(true);
  run.Step();

  // The first step finds the component disabled and adds nothing; Start waits for the second step,
  // the first one with it enabled.
  EXPECT_EQ(calls, (Calls{"Awake:R", "OnEnable:R", "OnDisable:R", "OnEnable:R", "Start:R", "Update:R",
                          "LateUpdate:R"}));
}

TEST(ObjectTest, ReparentingUnderAnInactiveParentDisablesTheSubtree) {
  Calls calls;
  Scenario run;
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  GameObject& moving = GameObject::Create("Moving");
  GameObject::Create("Leaf", &moving).AddComponent<Recorder>(calls, "Leaf");

  // The recorder sits one level below the object that moves, so the change of state has to travel
  // down the subtree.
  moving.SetParent(&hidden);
  EXPECT_EQ(hidden.ChildCount(), 1u);
  EXPECT_EQ(moving.Parent(), &hidden);
  moving.SetParent(nullptr);

  EXPECT_EQ(calls, (Calls{"Awake:Leaf", "OnEnable:Leaf", "OnDisable:Leaf", "OnEnable:Leaf"}));
  EXPECT_EQ(moving.Parent(), nullptr);
  EXPECT_EQ(moving.GetScene(), hidden.GetScene());
}

TEST(ObjectTest, SetParentRefusesAParentInsideItsOwnSubtree) {
  Scenario run;
  GameObject& top = GameObject::Create("Top");
  GameObject& inner = GameObject::Create("Inner", &top);
  LogCapture capture;

  // This would close a loop between the two objects; it is refused with an error and both parents
  // stay as they were.
  top.SetParent(&inner);

  EXPECT_TRUE(capture.Contains(LogLevel::Error, "inside its own subtree"));
  EXPECT_EQ(top.Parent(), nullptr);
  EXPECT_EQ(inner.Parent(), &top);
}

TEST(ObjectTest, SiblingOrderCanBeChanged) {
  Scenario run;
  GameObject& parent = GameObject::Create("Parent");
  GameObject& a = GameObject::Create("A", &parent);
  GameObject& b = GameObject::Create("B", &parent);
  GameObject& c = GameObject::Create("C", &parent);

  // The index is the place after the move: without A the list is B, C, and A goes in at 2, the
  // end.
  a.SetSiblingIndex(2);
  EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&b, &c, &a}));
  a.SetSiblingIndex(0);
  // An index past the end means the last place. A has just gone back to the front, so the result
  // is A, B, C.
  c.SetSiblingIndex(99);
  EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&a, &b, &c}));
  EXPECT_EQ(b.SiblingIndex(), 1u);
}

TEST(ObjectTest, ComponentLookupsFollowComponentAndTreeOrder) {
  Scenario run;
  GameObject& root = GameObject::Create("Root");
  Marker& first = root.AddComponent<Marker>();
  Special& second = root.AddComponent<Special>();
  GameObject& child = GameObject::Create("Child", &root);
  Special& inChild = child.AddComponent<Special>();
  GameObject& hidden = GameObject::Create("Hidden", &root);
  hidden.SetActive(false);
  Special& inHidden = hidden.AddComponent<Special>();

  // A lookup by base type also matches derived ones, and the component added first wins.
  EXPECT_EQ(root.GetComponent<Marker>(), &first);
  EXPECT_EQ(root.GetComponents<Marker>(), (std::vector<Marker*>{&first, &second}));
  // The search upwards starts at the object itself, so the child's own Special comes before the
  // root's components.
  EXPECT_EQ(child.GetComponentInParent<Marker>(), &inChild);
  EXPECT_EQ(child.GetComponentInParent<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), &second);
  // The root's own component comes first, then its children's in order; the one on the inactive
  // object is found only when asked for with true.
  EXPECT_EQ(root.GetComponentsInChildren<Special>(), (std::vector<Special*>{&second, &inChild}));
  EXPECT_EQ(root.GetComponentsInChildren<Special>(true),
            (std::vector<Special*>{&second, &inChild, &inHidden}));
  EXPECT_EQ(FindObjectOfType<Special>(), &second);
  EXPECT_EQ(FindObjectsOfType<Special>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Special>(true).size(), 3u);
  EXPECT_EQ(inChild.GetComponentInParent<Marker>(), &inChild);
}

TEST(ObjectTest, FindTakesANameOrAPathAndSkipsInactiveObjects) {
  Scenario run;
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& popups = GameObject::Create("Popups", &canvas);
  GameObject& shop = GameObject::Create("Shop", &popups);
  GameObject& hidden = GameObject::Create("Hidden", &canvas);
  hidden.SetActive(false);

  EXPECT_EQ(GameObject::Find("Shop"), &shop);
  // A path without a leading slash may start at any depth.
  EXPECT_EQ(GameObject::Find("Popups/Shop"), &shop);
  EXPECT_EQ(GameObject::Find("Canvas/Popups/Shop"), &shop);
  EXPECT_EQ(GameObject::Find("/Canvas"), &canvas);
  // A leading slash ties the path to a root object, and "Popups" isn't one.
  EXPECT_EQ(GameObject::Find("/Popups"), nullptr);
  // Each step of a path must be a direct child; "Shop" is a grandchild of "Canvas".
  EXPECT_EQ(GameObject::Find("Canvas/Shop"), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find(""), nullptr);
}

TEST(ObjectTest, DestroyingAnObjectTakesItsChildrenAndComponentsAndEmptiesTheirHandles) {
  Calls calls;
  Scenario run;
  GameObject& parent = GameObject::Create("Parent");
  Recorder& onParent = parent.AddComponent<Recorder>(calls, "P");
  GameObject& child = GameObject::Create("Child", &parent);
  child.AddComponent<Recorder>(calls, "C");
  Handle<GameObject> childHandle(child);
  Handle<Recorder> parentRecorder(onParent);
  Handle<Component> asBase = parentRecorder;
  // Forgets the Awake and OnEnable calls of the setup, so the list starts at the destruction.
  calls.clear();

  Destroy(parent);
  // Destroy marks the whole subtree at once, but the objects live on until the frame is stepped.
  EXPECT_TRUE(child.IsDestroying());
  run.Step();

  // Objects marked for destruction still get their full frame. Then each OnDisable comes before
  // the first OnDestroy, parent before child.
  EXPECT_EQ(calls, (Calls{"Start:P", "Start:C", "Update:P", "Update:C", "LateUpdate:P", "LateUpdate:C",
                          "OnDisable:P", "OnDisable:C", "OnDestroy:P", "OnDestroy:C"}));
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(parentRecorder);
  EXPECT_FALSE(asBase);
  // Access through an emptied handle throws rather than reaching the object that is gone.
  EXPECT_THROW(parentRecorder->Enabled(), MissingReferenceError);
}

TEST(ObjectTest, DestroyingOneComponentLeavesItsObject) {
  Calls calls;
  Scenario run;
  GameObject& object = GameObject::Create("Object");
  Recorder& doomed = object.AddComponent<Recorder>(calls, "D");
  Marker& kept = object.AddComponent<Marker>();
  Handle<Recorder> handle(doomed);

  Destroy(doomed);
  // A second request before the frame runs must not destroy the component twice, hence the single
  // OnDestroy counted below.
  Destroy(doomed);
  run.Step();

  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponents<Component>(), (std::vector<Component*>{&kept}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnDestroy:D"), 1);
}

TEST(ObjectTest, AnObjectThatWasNeverActiveGetsNoOnDestroy) {
  Calls calls;
  Scenario run;
  GameObject& sleeping = GameObject::Create("Sleeping");
  sleeping.SetActive(false);
  sleeping.AddComponent<Recorder>(calls, "S");

  Destroy(sleeping);
  run.Step();

  // Awake never ran here, so there is nothing for OnDestroy to pair with.
  EXPECT_TRUE(calls.empty());
}

TEST(ObjectTest, HandlesFromAnEarlierRunStayEmpty) {
  Handle<GameObject> old;
  {
    // The first run ends with this block, while the handle outlives it.
    Scenario run;
    old = GameObject::Create("Old");
  }
  Scenario run;
  GameObject& fresh = GameObject::Create("Fresh");

  EXPECT_FALSE(old);
  // The new run's first object must not be taken for the first object of the old run.
  EXPECT_FALSE(Handle<GameObject>(fresh) == old);
}

TEST(ObjectTest, AComponentAddedToAnActiveObjectIsAwokenBeforeAddComponentReturns) {
  Scenario run;
  GameObject& object = GameObject::Create("Object");
  SiblingSeeker& early = object.AddComponent<SiblingSeeker>();
  // Comes too late: Awake already ran inside the AddComponent call above and found no Special.
  object.AddComponent<Special>();

  EXPECT_FALSE(early.found);
}

}  // namespace
}  // namespace engine
