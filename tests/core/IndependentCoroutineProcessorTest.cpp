// Routines that outlive the object that started them, and end with their runner's scene.
#include "core/IndependentCoroutineProcessor.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace {

// Shows how long an independent routine lives: past the object that was around when it started,
// but no longer than the scene of its runner. The routine adds to a counter once per frame, first
// after one frame has passed, and the tests compare the counter with the number of runners left.
// The counter is held by reference, so it must outlive the routine.
engine::Routine CountFrames(int& steps, int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame();
    ++steps;
  }
}

std::size_t Runners() {
  return engine::FindObjectsOfType<IndependentCoroutineProcessor>().size();
}

TEST(IndependentCoroutineProcessorTest, ARoutineRunsOnAfterItsCallerIsGoneAndItsRunnerGoesWithIt) {
  engine::Scenario scenario;
  int steps = 0;
  engine::GameObject& caller = engine::GameObject::Create("Bee race");
  IndependentCoroutineProcessor::StartCoroutineIndependent(CountFrames(steps, 3));
  engine::Destroy(caller);
  EXPECT_EQ(Runners(), 1u);
  // Three frames finish the routine; the other two leave time for the runner to be removed.
  scenario.Step(5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(Runners(), 0u) << "the runner is destroyed when its routine ends";
}

TEST(IndependentCoroutineProcessorTest, UnloadingTheRunnersSceneEndsTheRoutine) {
  engine::Scenario scenario;
  engine::SceneManager::Register("Loading", [](engine::Scene&) {});
  engine::SceneManager::Register("Main", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Loading");
  // The load takes effect in a step, so without this one the runner would not be made in the
  // Loading scene.
  scenario.Step();
  int steps = 0;
  IndependentCoroutineProcessor::StartCoroutineIndependent(CountFrames(steps, 100));
  scenario.Step(2);
  engine::SceneManager::LoadScene("Main");
  scenario.Step(10);
  // A routine that survived the scene change could have counted up to 2 + 10 = 12, so a value
  // below 5 shows that it was cut off.
  EXPECT_LT(steps, 5);
  EXPECT_EQ(Runners(), 0u);
}

}  // namespace
