// Transitions of an object along the progress values its own animation writes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/AnimationClip.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "shell/ObjectTransformator.h"

namespace {

// The animation a flying icon has: a preparing state, then half a second in which x runs straight and y
// eases, ending with a call of Finish.
std::shared_ptr<const engine::AnimatorController> FlightController() {
  auto clip = std::make_shared<engine::AnimationClip>("Fly", 0.5F);
  // Runs from 0 to 1 over the clip's half second, so 0.25 s in it writes 0.5.
  clip->Curve(engine::AnimationCurve::Linear(0, 0, 0.5F, 1),
              [](engine::GameObject& object, float value) {
                // The clip writes progress only; turning it into a position is left to
                // ObjectTransformator.
                object.GetComponent<ObjectTransformator>()->animationProgressX = value;
              })
      .Curve(engine::AnimationCurve::EaseInOut(0, 0, 0.5F, 1),
             [](engine::GameObject& object, float value) {
               object.GetComponent<ObjectTransformator>()->animationProgressY = value;
             })
      .Event(0.5F, [](engine::GameObject& object) { object.GetComponent<ObjectTransformator>()->Finish(); });
  auto controller = std::make_shared<engine::AnimatorController>("Flight");
  // The test fires neither trigger itself. StartTransition has to set them by these names, or the
  // object stays in Idle.
  controller->AddTrigger("PrepareTransformation").AddTrigger("Transformation");
  controller->AddState("Idle", 0.0F);
  controller->AddState("Prepare", 0.0F);
  controller->AddState("Fly", clip);
  controller->AddTransition("Idle", "Prepare").WhenTrigger("PrepareTransformation");
  // Leaves from Prepare alone, so the flight cannot begin before the preparing state has been
  // entered.
  controller->AddTransition("Prepare", "Fly").WhenTrigger("Transformation");
  return controller;
}

class ObjectTransformatorTest : public ::testing::Test {
 protected:
  ObjectTransformatorTest() {
    engine::GameObject& icon = engine::GameObject::Create("Icon");
    rect_ = &engine::RectTransform::Of(icon);
    // The start from which every expected position below is worked out.
    rect_->SetPosition({100, 100});
    transformator_ = &icon.AddComponent<ObjectTransformator>();
  }

  engine::Scenario run_;
  engine::RectTransform* rect_ = nullptr;
  ObjectTransformator* transformator_ = nullptr;
};

TEST_F(ObjectTransformatorTest, TheAnimationMovesTheObjectAfterTheDelayAndFinishesOnce) {
  // Added in this test and not in the fixture, because the last test depends on the object having
  // no Animator.
  auto& animator = transformator_->gameObject().AddComponent<engine::Animator>();
  animator.SetController(FlightController());
  int finished = 0;
  transformator_->StartTransition(
      {500, 300}, [&finished] { ++finished; }, 0.3F, false);
  // 0.25 s is still short of the 0.3 s delay.
  run_.RunFor(0.25);
  EXPECT_TRUE(animator.IsInState("Prepare"));
  EXPECT_EQ(rect_->Position(), (engine::Vector2{100, 100})) << "nothing moves before the delay";

  // 0.55 s in all, which leaves about 0.25 s of flight after the delay.
  run_.RunFor(0.3);
  ASSERT_TRUE(animator.IsInState("Fly"));
  const engine::Vector2 midway = rect_->Position();
  EXPECT_GT(midway.x, 100);
  EXPECT_LT(midway.x, 500);
  // Each side is the share of its own distance covered, 200 for y and 400 for x. An ease lags
  // behind a straight line only in its first half, so a sample taken later in the flight would
  // fail here.
  EXPECT_LT((midway.y - 100) / 200, (midway.x - 100) / 400) << "y eases in while x runs straight: a curve";

  // Takes the run to 1.05 s, past the flight's end at about 0.8 s, so a second call of the
  // callback would show as well.
  run_.RunFor(0.5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(rect_->Position(), (engine::Vector2{500, 300}));
  EXPECT_TRUE(transformator_->TransitionActive()) << "it rests at the end values";
}

TEST_F(ObjectTransformatorTest, ManualProgressOutsideTheRangeStopsAtTheEnds) {
  // The last argument hands the progress to the caller, so no Animator is needed and the empty
  // callback is accepted.
  transformator_->StartTransition({300, 500}, {}, 0, true);
  struct Case {
    float x;
    float y;
    engine::Vector2 expected;
  };
  // The path runs from (100, 100) to (300, 500). Progress 0.5 and 0.25 gives 100 + 0.5 * 200 = 200
  // and 100 + 0.25 * 400 = 200. Each axis is limited to 0..1 separately, so (-1, 2) acts as (0, 1)
  // and lands on (100, 500).
  const Case cases[] = {
      {0.5F, 0.25F, {200, 200}}, {-1, 2, {100, 500}}, {7, -0.5F, {300, 100}}, {1, 1, {300, 500}}};
  for (const Case& c : cases) {
    transformator_->animationProgressX = c.x;
    transformator_->animationProgressY = c.y;
    run_.Step();
    EXPECT_EQ(rect_->Position(), c.expected) << c.x << ", " << c.y;
  }
}

TEST_F(ObjectTransformatorTest, WithoutAnAnimatorTheStartIsAnErrorAndNothingMoves) {
  // Opened before the start so that it catches the error logged there.
  engine::LogCapture log;
  // With no delay, an object that stays put cannot be explained by a transition still waiting.
  transformator_->StartTransition({300, 500}, {}, 0, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no Animator"));
  run_.Step(5);
  EXPECT_EQ(rect_->Position(), (engine::Vector2{100, 100}));
}

}  // namespace
