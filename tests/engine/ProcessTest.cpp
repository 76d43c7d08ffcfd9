// Process resets: a new run in the same program, with objects, work and statics gone and the clock kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Recorder.h"
#include "SameNamedStates.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Palette.h"
#include "engine/Presenter.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

using testing::Calls;
using testing::Recorder;

// Checks what survives a process reset, how start-up hooks run around the first scene, and when
// the main loop draws, waits and stops. Each test makes a Scenario, whose clock the tests read or
// advance instead of real time; only the cross-thread test really waits. Tests observe order
// through lists that callbacks and destructors append to. This pointer is one such list: the
// destructors of the two state types below write through it, so it must be set before either state
// is destroyed.
std::vector<std::string>* statesGone = nullptr;

// A game class's statics, as kept in the process.
struct Statics {
  int counter = 0;
  ~Statics() { statesGone->push_back("Statics"); }
};
struct OtherStatics {
  ~OtherStatics() { statesGone->push_back("OtherStatics"); }
};

// Asks for a reset from within a frame, the one place where it must be refused.
class Resetter : public Component {
 protected:
  void Update() override { Process::Reset(); }
};

TEST(ProcessTest, AResetDestroysObjectsWithCallbacksAndClearsStaticsInReverseOrder) {
  std::vector<std::string> gone;
  statesGone = &gone;
  Calls calls;
  Scenario run;
  GameObject& persistent = GameObject::Create("Persistent");
  persistent.AddComponent<Recorder>(calls, "P");
  DontDestroyOnLoad(persistent);
  GameObject::Create("Plain").AddComponent<Recorder>(calls, "S");
  Process::Current().State<Statics>().counter = 5;
  // The first request makes the state, so Statics is now the older of the two and must be
  // destroyed last.
  Process::Current().State<OtherStatics>();
  Templates::Register("T", [](GameObject&) {});
  // Drops the calls made while the objects were set up, leaving only those of the reset to
  // compare.
  calls.clear();

  Process::Reset();

  EXPECT_EQ(calls, (Calls{"OnDisable:S", "OnDestroy:S", "OnDisable:P", "OnDestroy:P"}));
  EXPECT_EQ(gone, (std::vector<std::string>{"OtherStatics", "Statics"}));
  // FindState looks without making anything, so it has to come before State, which makes a new
  // Statics with its counter back at 0.
  EXPECT_EQ(Process::Current().FindState<Statics>(), nullptr);
  EXPECT_EQ(Process::Current().State<Statics>().counter, 0);
  EXPECT_FALSE(Templates::Contains("T"));
  EXPECT_EQ(GameObject::Find("Persistent"), nullptr);
}

TEST(ProcessTest, SameNamedStatesOfTwoFilesStayApart) {
  Scenario run;
  testing::SameNamedStateText() = "text of the first file";

  EXPECT_EQ(testing::SameNamedStateNumber(), 7);
  // Both states are written and read back across each other, so a shared slot would show up as a
  // changed text or number.
  testing::SameNamedStateNumber() = 11;
  EXPECT_EQ(testing::SameNamedStateText(), "text of the first file");
  EXPECT_NE(static_cast<void*>(&testing::SameNamedStateText()),
            static_cast<void*>(&testing::SameNamedStateNumber()));
}

TEST(ProcessTest, AResetRestartsTimeButKeepsTheClock) {
  Scenario run;
  // Frames, time scale and frame rate are all moved away from their starting values first;
  // otherwise the checks after the reset would pass even if it did nothing.
  run.Step(10);
  Time::SetTimeScale(2);
  Application::SetTargetFrameRate(60);

  Process::Reset();

  EXPECT_EQ(&Time::GetClock(), &run.Clock());
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::GameTime(), 0);
  EXPECT_EQ(Time::RealtimeSinceStartup(), 0);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST(ProcessTest, AResetInsideAFrameIsRefused) {
  Scenario run;
  GameObject::Create("R").AddComponent<Resetter>();
  LogCapture capture;

  run.Step(2);

  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Process::Reset called inside a frame"));
  // A reset sets the frame count to 0, so a count of 2 shows that both requests were refused and
  // the frames ran on.
  EXPECT_EQ(Time::FrameCount(), 2);
}

TEST(StartupTest, GroupsRunAroundTheFirstSceneAndTheirObjectsLandInIt) {
  std::vector<std::string> order;
  Scenario run;
  SceneManager::Register("Loading", [&](Scene&) { order.push_back("scene builder"); });
  // The hooks are registered out of order, the last group first, so the expected order can only
  // come from their groups.
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "after", [&] { order.push_back("after"); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "before", [&] {
    order.push_back("before scene");
    GameObject::Create("Early");
  });
  // This hook throws between the others. The scene and the later group must still run, and the log
  // must name the hook and the file that registered it.
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "failing",
                         [] { throw std::runtime_error("hook failed"); });
  StartupHooks::Register(StartupGroup::BeforeSplashScreen, "splash", [&] { order.push_back("splash"); });
  LogCapture capture;

  run.Boot("Loading");

  EXPECT_EQ(order, (std::vector<std::string>{"splash", "before scene", "scene builder", "after"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "start-up hook 'failing' ("));
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "ProcessTest.cpp:"));
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "hook failed"));
  GameObject* early = GameObject::Find("Early");
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->GetScene()->Name(), "Loading");
  EXPECT_EQ(SceneManager::ActiveScene().Name(), "Loading");
}

TEST(StartupTest, AnUnregisteredFirstSceneIsReported) {
  Scenario run;
  LogCapture capture;
  run.Boot("Nowhere");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "the first scene 'Nowhere' is not registered"));
}

TEST(MainLoopTest, RunsUntilQuitThenSendsOnApplicationQuitAndEndsTheRun) {
  Calls calls;
  Scenario run;
  Application::SetTargetFrameRate(60);
  Application::SetVSyncCount(0);
  GameObject::Create("R").AddComponent<Recorder>(calls, "R");
  int frames = 0;
  Subscription quitter = FrameHooks::Add(FrameStage::Present, [&] {
    // Quitting during the third frame still lets that frame count, so the loop reports 3 frames
    // and the clock stands at 3/60 of a second.
    if (++frames == 3) {
      Application::Quit();
    }
  });

  const int ran = MainLoop::Run();

  EXPECT_EQ(ran, 3);
  EXPECT_NEAR(run.Clock().RealSeconds(), 3.0 / 60, 1e-9);
  // The next check steps back three entries from the end, which is only valid if there are at
  // least three.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ((Calls{calls.end() - 3, calls.end()}), (Calls{"Quit:R", "OnDisable:R", "OnDestroy:R"}));
  EXPECT_EQ(GameObject::Find("R"), nullptr);
}

TEST(MainLoopTest, StopsAfterTheFrameLimit) {
  Scenario run;
  EXPECT_EQ(MainLoop::Run({.maxFrames = 5}), 5);
}

// A backend that counts what it is asked to draw.
class CountingPresenter final : public PresenterBackend {
 public:
  int Width() const override { return 540; }
  int Height() const override { return 960; }
  void Present(const detail::DrawList& /*frame*/) override { ++presented; }
  bool SaveScreenshot(const std::filesystem::path& /*file*/) override { return false; }
  int presented = 0;
};

// Runs the loop for two seconds of the scenario's clock over one panel; the waiter, when given, lets the
// clock run on by what it is asked to wait.
struct StillScreenRun {
  explicit StillScreenRun(bool waiting) {
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Presenter::Use(presenter);
    Canvas& canvas = Widgets::CreateCanvas("Canvas");
    panel = &Widgets::CreatePanel(canvas.gameObject(), "Panel", palette::kBlue);
    if (waiting) {
      // The scenario's clock does not move by itself during a wait, so the waiter moves it by the
      // time asked for. The lambda keeps a pointer to this object, which therefore must stay where
      // it is.
      options.waitForInput = [this](double seconds) {
        waits.push_back(seconds);
        run.Clock().Advance(seconds);
      };
    }
  }
  int Run() {
    // The subscription is local, so the hook that ends the loop after two seconds lasts exactly as
    // long as the run.
    Subscription quitter = FrameHooks::Add(FrameStage::Present, [] {
      if (Time::RealtimeSinceStartupAsDouble() >= 2) {
        Application::Quit();
      }
    });
    return MainLoop::Run(options);
  }

  // Declared first, so the scenario exists before the constructor's body builds the canvas, and it
  // is destroyed after the other members.
  Scenario run;
  std::shared_ptr<CountingPresenter> presenter = std::make_shared<CountingPresenter>();
  Image* panel = nullptr;
  MainLoopOptions options;
  std::vector<double> waits;
};

TEST(MainLoopTest, AStillPictureIsDrawnOnceAndTheLoopWaitsForInputUntilTheNextTimer) {
  StillScreenRun still(true);
  double tinted = 0;
  still.panel->Invoke("Tint", 1.0, [&still, &tinted] {
    still.panel->SetColor(palette::kRed);
    tinted = Time::RealtimeSinceStartupAsDouble();
  });
  const int frames = still.Run();

  EXPECT_EQ(still.presenter->presented, 2) << "the first picture and the tinted one";
  // Two seconds at 60 frames each would give 120 frames. With waits of up to a quarter of a
  // second, far fewer are needed.
  EXPECT_LT(frames, 30) << "not sixty frames a second";
  ASSERT_FALSE(still.waits.empty());
  EXPECT_LE(*std::max_element(still.waits.begin(), still.waits.end()), 0.25 + 1e-9);
  EXPECT_NEAR(tinted, 1.0, 1.0 / 60) << "the wait ends when the delayed call is due";
}

TEST(MainLoopTest, MovingPicturesAndRunsWithoutAWaiterKeepEveryFrame) {
  {
    // The block ends this run and its scenario before the second one is made.
    StillScreenRun moving(true);
    // The tween lasts ten seconds and the run two, so the picture changes until the end and the
    // loop never gets to wait. Two seconds make 120 frames; 119 leaves room for rounding at the
    // limit.
    Tweens::ColorTo(*moving.panel, palette::kRed, 10.0);
    EXPECT_GE(moving.Run(), 119);
    EXPECT_TRUE(moving.waits.empty());
    EXPECT_GE(moving.presenter->presented, 119);
  }
  // Without a waiter the loop keeps its full frame rate even for a still picture, but presents
  // that picture only once.
  StillScreenRun headless(false);
  EXPECT_GE(headless.Run(), 119);
  EXPECT_EQ(headless.presenter->presented, 1) << "an unchanged picture is not drawn again";
}

TEST(MainLoopTest, WorkPostedFromAnotherThreadWakesTheWaitingLoopAtOnce) {
  // No stock waiter is wanted here, as the test puts in its own below.
  StillScreenRun still(false);
  // The wait stands for input that never comes: only a wake ends it (or, failing, the guard of 20 s).
  std::mutex mutex;
  std::condition_variable changed;
  bool waiting = false;
  bool woken = false;
  bool guardExpired = false;
  still.options.wake = [&] {
    std::lock_guard lock(mutex);
    woken = true;
    changed.notify_all();
  };
  still.options.waitForInput = [&](double) {
    std::unique_lock lock(mutex);
    waiting = true;
    changed.notify_all();
    // The wait gives up the mutex while it sleeps. It looks at the flag first, so a wake that came
    // just before is not lost, and it reports false only if 20 seconds pass without one.
    guardExpired |= !changed.wait_for(lock, std::chrono::seconds(20), [&] { return woken; });
    // Cleared so that the next wait needs a wake of its own.
    woken = false;
  };
  bool ran = false;
  std::thread poster([&] {
    {
      // Waits until the loop is about to sleep, so the work really arrives during a wait. The
      // block then releases the mutex before posting: wake takes the same mutex, and would lock up
      // if it ran on this thread while it was held.
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return waiting; });
    }
    MainThreadQueue::Post([&ran] {
      ran = true;
      Application::Quit();
    });
  });
  MainLoop::Run(still.options);
  // The thread uses the locals of this test, so it must end before they go out of scope.
  poster.join();

  EXPECT_TRUE(ran);
  EXPECT_FALSE(guardExpired) << "the loop slept through the posted work";
}

}  // namespace
}  // namespace engine
