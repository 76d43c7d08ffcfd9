// The touch blocker's one-frame and timed requests as screens and popups see them frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "shell/TouchBlocker.h"

namespace {

// Calls `request` in the Update of the frames it is told to, and notes IsLocked in every Update.
class Probe : public engine::Component {
 public:
  std::function<void()> request;
  std::vector<bool> locked;

 protected:
  void Update() override {
    if (request) {
      std::exchange(request, {})();
    }
    locked.push_back(TouchBlocker::IsLocked());
  }
};

class TouchBlockerTest : public ::testing::Test {
 protected:
  TouchBlockerTest()
      : blocker_(TouchBlocker::Create()), probe_(engine::GameObject::Create("Probe").AddComponent<Probe>()) {}

  // Whether each of the next `frames` frames saw touches locked in its updates.
  std::vector<bool> Frames(int frames) {
    probe_.locked.clear();
    run_.Step(frames);
    return probe_.locked;
  }

  engine::Scenario run_;
  TouchBlocker& blocker_;
  Probe& probe_;
};

TEST_F(TouchBlockerTest, AOneFrameRequestLocksThisFrameAndTheNextOnly) {
  EXPECT_EQ(Frames(2), (std::vector<bool>{false, false}));
  probe_.request = [] { TouchBlocker::RequestDisable(-1); };
  EXPECT_EQ(Frames(4), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(blocker_.BlockObject()->ActiveSelf());
}

TEST_F(TouchBlockerTest, RequestsInEveryFrameKeepItUpUntilOneFrameAfterTheLast) {
  int frames = 5;
  std::function<void()> again = [&] {
    TouchBlocker::RequestDisable(-1);
    if (--frames > 0) {
      probe_.request = again;
    }
  };
  probe_.request = again;
  EXPECT_EQ(Frames(8), (std::vector<bool>{true, true, true, true, true, true, false, false}));
}

TEST_F(TouchBlockerTest, ATimedRequestLocksUntilItsRealTimeDeadlineAndOneLateStepMore) {
  TouchBlocker::RequestDisable(1.0F);
  EXPECT_TRUE(TouchBlocker::IsLocked());
  EXPECT_TRUE(blocker_.BlockObject()->ActiveSelf()) << "the full-screen object swallows touches";
  // The request ends at the late step of the first frame past the deadline; the object goes down at the late
  // step of the frame after that.
  int pastDeadline = -1;
  std::vector<bool> locked;
  for (int frame = 0; frame < 70; ++frame) {
    locked.push_back(Frames(1).back());
    if (pastDeadline < 0 && engine::Time::RealtimeSinceStartup() > 1.0F) {
      pastDeadline = frame;
    }
  }
  ASSERT_GT(pastDeadline, 50);
  for (int frame = 0; frame < static_cast<int>(locked.size()); ++frame) {
    EXPECT_EQ(locked[frame], frame <= pastDeadline + 1) << "frame " << frame;
  }
}

TEST_F(TouchBlockerTest, TheLastTimedRequestSetsTheDeadlineAndOneFrameRequestsLeaveIt) {
  TouchBlocker::RequestDisable(5.0F);
  TouchBlocker::RequestDisable(1.0F);
  run_.RunFor(1.1);
  EXPECT_FALSE(TouchBlocker::IsLocked()) << "a shorter request replaces a longer deadline";

  TouchBlocker::RequestDisable(2.0F);
  run_.RunFor(1.0);
  TouchBlocker::RequestDisable(-1);
  run_.RunFor(0.9);
  EXPECT_TRUE(TouchBlocker::IsLocked());
  run_.RunFor(0.2);
  EXPECT_FALSE(TouchBlocker::IsLocked()) << "a one-frame request in force does not extend the deadline";
}

TEST(TouchBlockerAbsentTest, WithoutABlockerInTheSceneNothingIsLocked) {
  engine::Scenario run;
  TouchBlocker::RequestDisable(3.0F);
  EXPECT_FALSE(TouchBlocker::IsLocked());
  TouchBlocker& blocker = TouchBlocker::Create();
  run.Step();
  EXPECT_FALSE(blocker.BlockObject()->ActiveSelf());
}

}  // namespace
