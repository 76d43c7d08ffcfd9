// The frame order, recorded call by call and compared whole.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Recorder.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/Scenario.h"
#include "engine/Templates.h"

namespace engine {
namespace {

using testing::Calls;
using testing::Recorder;

// Records its routine's, its delayed call's and its first posted action's steps beside the lifecycle.
class Stepper : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void Start() override {
    Recorder::Start();
    // The routine runs up to its first wait inside this call, so its first step is noted before
    // the next component's Start.
    StartCoroutine(Steps());
    // A delay of 0 does not mean at once: the call comes later in the same frame, after Update and
    // the posted action.
    Invoke("call", 0, [this] { Note("Invoke"); });
  }
  void Update() override {
    Recorder::Update();
    // The flag limits the post to the first Update, so "Posted" stands in the list for frame 1
    // only.
    if (!posted_) {
      posted_ = true;
      MainThreadQueue::Post([this] { Note("Posted"); });
    }
  }

 private:
  // Each co_await hands control back to the frame. Started in frame 1, the routine resumes after
  // the updates of frame 2, and its second wait ends after Present of that same frame.
  Routine Steps() {
    Note("RoutineFirstStep");
    co_await NextFrame();
    Note("RoutineNextFrame");
    co_await WaitForEndOfFrame();
    Note("RoutineEndOfFrame");
  }
  bool posted_ = false;
};

// Spawns a second recorder from its first Update.
class Spawner : public Recorder {
 public:
  using Recorder::Recorder;
  // Must be set before the first Update, which dereferences it to build the second recorder.
  Calls* calls = nullptr;

 protected:
  void Update() override {
    Recorder::Update();
    if (!spawned_) {
      spawned_ = true;
      GameObject::Create("Late").AddComponent<Recorder>(*calls, "Late");
    }
  }

 private:
  bool spawned_ = false;
};

// From its first Update, instantiates a template that adds a recorder and then fails, so the recorder is
// freed in the middle of the frame, while the frame's later passes still list it (a read of it after it is
// freed shows under the address sanitizer).
class FailingSpawner : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void Update() override {
    Recorder::Update();
    if (!spawned_) {
      // Set before the attempt, so the template is instantiated once even though it fails.
      spawned_ = true;
      // The exception is caught here, inside Update, so the frame sees a normal return and S goes
      // on to its LateUpdate.
      EXPECT_THROW(Templates::Instantiate("Failing"), std::runtime_error);
    }
  }

 private:
  bool spawned_ = false;
};

// Fails in every frame, to show that one component's exception does not cost the others their
// update.
class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

TEST(FrameOrderTest, StagesRunInTheStatedOrderFrameAfterFrame) {
  Calls calls;
  Scenario run;
  // The tokens are kept in locals because a hook lasts only as long as its Subscription.
  Subscription input = FrameHooks::Add(FrameStage::SampleInput, [&] { calls.push_back("SampleInput"); });
  Subscription dispatch =
      FrameHooks::Add(FrameStage::DispatchInput, [&] { calls.push_back("DispatchInput"); });
  Subscription present = FrameHooks::Add(FrameStage::Present, [&] { calls.push_back("Present"); });
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Stepper>(calls, "A");
  GameObject::Create("B").AddComponent<Recorder>(calls, "B");
  // Awake and OnEnable run inside AddComponent, before any frame is stepped.
  EXPECT_EQ(calls, (Calls{"Awake:A", "OnEnable:A", "Awake:B", "OnEnable:B"}));
  calls.clear();

  run.Step(2);
  // Called between frames, so A still gets the whole of frame 3, and its OnDisable and OnDestroy
  // follow that frame's Present.
  Destroy(a);
  run.Step();

  EXPECT_EQ(calls, (Calls{
                       // frame 1: Start runs for every component before any Update
                       "SampleInput",
                       "DispatchInput",
                       "Start:A",
                       "RoutineFirstStep:A",
                       "Start:B",
                       "Update:A",
                       "Update:B",
                       "Posted:A",  // the main-thread queue drains between Update and the routines
                       "Invoke:A",
                       "LateUpdate:A",
                       "LateUpdate:B",
                       "Present",
                       // frame 2: the routine resumes after Update, its end-of-frame wait after present
                       "SampleInput",
                       "DispatchInput",
                       "Update:A",
                       "Update:B",
                       "RoutineNextFrame:A",
                       "LateUpdate:A",
                       "LateUpdate:B",
                       "Present",
                       "RoutineEndOfFrame:A",
                       // frame 3: A is destroyed at the end of the frame of Destroy
                       "SampleInput",
                       "DispatchInput",
                       "Update:A",
                       "Update:B",
                       "LateUpdate:A",
                       "LateUpdate:B",
                       "Present",
                       "OnDisable:A",
                       "OnDestroy:A",
                   }));
}

TEST(FrameOrderTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
  Calls calls;
  Scenario run;
  GameObject::Create("S").AddComponent<Spawner>(calls, "S").calls = &calls;
  // Drops the Awake and OnEnable of S, which are noted at creation, so the list starts with the
  // first frame.
  calls.clear();

  run.Step(2);

  // Late wakes in the middle of the first frame but gets no Start, Update or LateUpdate there. In
  // the second frame its Start comes before Update:S, because all starts precede the updates.
  EXPECT_EQ(calls, (Calls{"Start:S", "Update:S", "Awake:Late", "OnEnable:Late", "LateUpdate:S",  //
                          "Start:Late", "Update:S", "Update:Late", "LateUpdate:S", "LateUpdate:Late"}));
}

TEST(FrameOrderTest, AComponentFreedDuringUpdateGetsNoLaterCallback) {
  Calls calls;
  Scenario run;
  // Unlike a plain AddComponent, one inside a template does not call Awake at once: the template
  // throws first, and the expected list has no entry for Part at all.
  Templates::Register("Failing", [&](GameObject& root) {
    root.AddComponent<Recorder>(calls, "Part");
    throw std::runtime_error("template failed");
  });
  GameObject::Create("S").AddComponent<FailingSpawner>(calls, "S");
  GameObject::Create("R").AddComponent<Recorder>(calls, "R");
  calls.clear();

  run.Step(2);

  EXPECT_EQ(calls, (Calls{"Start:S", "Start:R", "Update:S", "Update:R", "LateUpdate:S", "LateUpdate:R",  //
                          "Update:S", "Update:R", "LateUpdate:S", "LateUpdate:R"}));
}

TEST(FrameOrderTest, AnExceptionInUpdateIsLoggedAndTheNextComponentStillUpdates) {
  Calls calls;
  Scenario run;
  // Created before R, so its exception comes ahead of R's turn in each frame.
  GameObject::Create("T").AddComponent<Thrower>();
  GameObject::Create("R").AddComponent<Recorder>(calls, "R");
  calls.clear();
  LogCapture capture;

  run.Step(2);

  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "update failed"));
  EXPECT_EQ(calls, (Calls{"Start:R", "Update:R", "LateUpdate:R", "Update:R", "LateUpdate:R"}));
}

TEST(FrameOrderTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Calls calls;
  Scenario run;
  GameObject& victim = GameObject::Create("Victim");
  victim.AddComponent<Recorder>(calls, "V");
  // The handle tells whether the object still exists without keeping it alive: it turns false and
  // gives null once the object is gone.
  Handle<GameObject> handle(victim);
  bool aliveInPresent = false;
  Subscription present =
      FrameHooks::Add(FrameStage::Present, [&] { aliveInPresent = static_cast<bool>(handle); });

  // Destroy only marks the object, so right after the call it is both reachable and destroying.
  Destroy(victim);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(victim.IsDestroying());
  run.Step();

  EXPECT_TRUE(aliveInPresent);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(calls.back(), "OnDestroy:V");
}

TEST(FrameOrderTest, AThrowingHookIsLoggedAndTheOtherHooksRun) {
  Scenario run;
  int later = 0;
  // Added before the counting hook, so the exception is thrown ahead of it.
  Subscription failing =
      FrameHooks::Add(FrameStage::Present, [] { throw std::runtime_error("presenter lost"); });
  Subscription counting = FrameHooks::Add(FrameStage::Present, [&] { ++later; });
  LogCapture capture;

  run.Step();
  failing.Unsubscribe();
  run.Step();

  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "presenter lost"));
  // One line, because the failing hook ran in the first frame only and was unsubscribed before the
  // second; the counting hook ran in both, hence 2.
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace engine
