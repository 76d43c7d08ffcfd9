// Tests of the stand-in for the Firebase client's dependency check.
#include "services/FirebaseApp.h"

#include <gtest/gtest.h>

#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Frames stepped until the check's continuation ran, or -1 when it never did within the bound.
int FramesUntilAnswered(engine::Scenario& scenario, DependencyStatus* answer) {
  bool answered = false;
  // The locals are captured by reference, so the continuation reports straight into this frame and
  // into the caller's variable. It writes the answer only when it runs.
  FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [&](const engine::Task<DependencyStatus>& task) {
        answered = true;
        *answer = task.Result();
      });
  // Counting starts at 1 because the step comes before the look at the flag: an answer that
  // arrives during the first step gives 1.
  for (int frames = 1; frames <= 30; ++frames) {
    scenario.Step();
    if (answered) {
      return frames;
    }
  }
  return -1;
}

TEST(FirebaseAppTest, TheCheckAnswersAsScripted) {
  struct Case {
    FirebaseApp::CheckScript script;
    int frames;
    DependencyStatus answer;
  };
  // An empty script answers Available after one frame, a scripted one after its 10 frames, and one
  // that never answers uses up all 30 steps and gives -1.
  for (const Case& c : {Case{{}, 1, DependencyStatus::Available},
                        Case{{.status = DependencyStatus::UnavilableMissing, .frames = 10},
                             10,
                             DependencyStatus::UnavilableMissing},
                        Case{{.never = true}, -1, DependencyStatus::Available}}) {
    engine::Scenario scenario;
    FirebaseApp::ScriptDependencyCheck(c.script);
    // In the case that never answers nothing overwrites this value, so the expected Available
    // there is this start value and not an answer.
    DependencyStatus answer = DependencyStatus::Available;
    EXPECT_EQ(FramesUntilAnswered(scenario, &answer), c.frames);
    EXPECT_EQ(answer, c.answer);
    // The counts 1, 1 and 0 hold only if the log starts empty for each case. A result is logged
    // only when the check has answered.
    EXPECT_EQ(ServiceCallLog::Instance().CallsOf("firebase", "DependencyCheckResult").size(),
              c.frames < 0 ? 0u : 1u);
  }
}

}  // namespace
}  // namespace services
