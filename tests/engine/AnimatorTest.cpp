// Animation state machines under the virtual clock: triggers, bools, exit times, play at a normalised time,
// enter and exit callbacks, clip events and animated values.
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Time.h"

namespace engine {
namespace {

// The animated field and a record of every callback.
class Target : public Component {
 public:
  // Written by the curve of the Click clip alone. Idle has no curve, so the last value stays after
  // Click ends.
  float progress = 0;
  // One shared list for state callbacks and clip events, so a test can check their order against
  // each other.
  std::vector<std::string> calls;
};

// The object must already carry a Target, because the result is dereferenced without a check.
Target& TargetOf(GameObject& object) {
  return *object.GetComponent<Target>();
}

// Idle (1 s, looping, an event every pass at 0.5) → "Click" → Click (0.5 s, progress 0 → 1, an event at 0.25)
// → back to Idle at its end; any state → Hint on "Hint"; Idle → Shown while "show" is true.
std::shared_ptr<const AnimatorController> CellController() {
  auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  // The callback gets the object it runs on and captures nothing, so the controller is not tied to
  // one cell.
  idle->Event(0.5f, [](GameObject& o) { TargetOf(o).calls.push_back("idle event"); });
  auto click = std::make_shared<AnimationClip>("Click", 0.5f);
  click
      ->Curve(AnimationCurve::Linear(0, 0, 0.5f, 1), [](GameObject& o, float v) { TargetOf(o).progress = v; })
      .Event(0.25f, [](GameObject& o) { TargetOf(o).calls.push_back("click event"); });

  auto controller = std::make_shared<AnimatorController>("Cell");
  controller->AddTrigger("Click").AddTrigger("Hint").AddBool("show");
  // Makes a state callback that records the given text. The inner lambda holds its own copy, since
  // the parameter is gone by the time the callback runs.
  const auto note = [](std::string what) {
    return [what](Animator& a) { TargetOf(a.gameObject()).calls.push_back(what); };
  };
  controller->AddState("Idle", idle).OnEnter(note("enter Idle")).OnExit(note("exit Idle"));
  controller->AddState("Click", click).OnEnter(note("enter Click")).OnExit(note("exit Click"));
  // Hint and Shown have a length but no clip. Neither has a transition of its own, so the tests
  // leave them with Play or by disabling the object.
  controller->AddState("Hint", 0.2f);
  controller->AddState("Shown", 1.0f);
  controller->AddTransition("Idle", "Click").WhenTrigger("Click");
  // The exit time is in normalised units: 1 is the end of the 0.5 s clip, not one second.
  controller->AddTransition("Click", "Idle").AtExitTime(1);
  controller->AddTransition("Idle", "Shown").WhenBool("show", true);
  controller->AddAnyStateTransition("Hint").WhenTrigger("Hint");
  return controller;
}

// Holds references only, and the members are set up in the order written: object, target,
// animator. The controller is set last, when the Target its callbacks need is in place. The tests
// create a Scenario before a Cell.
struct Cell {
  GameObject& object = GameObject::Create("Cell");
  Target& target = object.AddComponent<Target>();
  Animator& animator = object.AddComponent<Animator>();

  Cell() { animator.SetController(CellController()); }
};

TEST(AnimatorTest, ATriggerStartsAStateThatReturnsAtItsExitTime) {
  Scenario run;
  Cell cell;
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Idle"));

  cell.animator.SetTrigger("Click");
  run.Step();
  // The step that takes the transition enters Click at time 0, so the clip's 30 frames are counted
  // from the next step.
  EXPECT_TRUE(cell.animator.IsInState("Click"));
  EXPECT_EQ(cell.animator.NormalizedTime(), 0);
  // A frame is 1/60 s. After 29 frames Click is at about 0.483 s of 0.5, and the thirtieth reaches
  // its end and returns to Idle.
  run.Step(29);
  EXPECT_TRUE(cell.animator.IsInState("Click"));
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Idle"));
  // The old state's exit comes before the new state's enter. "idle event" is absent because Idle
  // never ran as far as 0.5 s.
  EXPECT_EQ(cell.target.calls, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Click",
                                                         "click event", "exit Click", "enter Idle"}));
}

TEST(AnimatorTest, AnimatedValuesFollowTheCurveWithTheFrameTimeAndSpeed) {
  Scenario run;
  Cell cell;
  // Play enters the state at once, without waiting for a step, so the curve's first value can be
  // read right away.
  cell.animator.Play("Click");
  EXPECT_EQ(cell.target.progress, 0) << "values are set as the state is entered";
  // 15 frames are 0.25 s, half of the 0.5 s curve.
  run.Step(15);
  EXPECT_NEAR(cell.target.progress, 0.5f, 1e-4f);

  cell.animator.SetSpeed(2);
  // At speed 2, 6 frames of 0.1 s in all advance the clip by 0.2 s, from 0.25 to 0.45 s, and 0.45
  // / 0.5 = 0.9.
  run.Step(6);
  EXPECT_NEAR(cell.target.progress, 0.9f, 1e-4f);
  Time::SetTimeScale(0);
  run.Step(6);
  EXPECT_NEAR(cell.target.progress, 0.9f, 1e-4f) << "scaled time is frozen";
  cell.animator.SetTimeBase(TimeBase::Real);
  // Real time ignores the zero time scale. Three frames at speed 2 add 0.1 s, taking 0.45 s past
  // the end at 0.5 s.
  run.Step(3);
  EXPECT_FLOAT_EQ(cell.target.progress, 1) << "held at the clip's end";
}

TEST(AnimatorTest, PlayAtANormalisedTimeWrapsALoopingStateAndFiresEachPassesEvents) {
  Scenario run;
  Cell cell;
  // 1.25 means one full pass and a quarter of the next. The whole part is kept, not dropped by the
  // loop.
  cell.animator.Play("Idle", 1.25f);
  EXPECT_FLOAT_EQ(cell.animator.NormalizedTime(), 1.25f);
  EXPECT_FLOAT_EQ(cell.animator.CurrentStateLength(), 1);
  // Drops the callbacks made by Play, so that only clip events remain to be compared.
  cell.target.calls.clear();

  // Time runs from 1.25 to 3.25 and crosses the event point at 1.5 and 2.5, which gives two
  // events.
  run.RunFor(2.0);
  EXPECT_NEAR(cell.animator.NormalizedTime(), 3.25f, 1e-3f);
  EXPECT_EQ(cell.target.calls, (std::vector<std::string>{"idle event", "idle event"}));
}

TEST(AnimatorTest, ATriggerWaitsUntilATransitionConsumesIt) {
  Scenario run;
  Cell cell;
  cell.animator.Play("Shown");
  cell.animator.SetTrigger("Click");
  run.Step(5);
  EXPECT_TRUE(cell.animator.IsInState("Shown")) << "Shown has no transition on Click";

  cell.animator.Play("Idle");
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Click"));
  // 40 frames are more than the 30 that Click lasts. If the trigger were still set, Idle would
  // have gone to Click again.
  run.Step(40);
  EXPECT_TRUE(cell.animator.IsInState("Idle")) << "the trigger was consumed: Idle stays";
}

TEST(AnimatorTest, AnyStateTransitionsComeFirstAndBoolsHoldWhileTrue) {
  Scenario run;
  Cell cell;
  cell.animator.SetTrigger("Hint");
  // Both triggers are set before the step, so the result depends on priority and not on which was
  // set first.
  cell.animator.SetTrigger("Click");
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Hint"));

  cell.animator.Play("Idle");
  // The move to Hint used up only its own trigger. Click is still pending and would compete with
  // "show" as the way out of Idle.
  cell.animator.ResetTrigger("Click");
  cell.animator.SetBool("show", true);
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Shown"));
  // A transition consumes a trigger but leaves a bool as it was.
  EXPECT_TRUE(cell.animator.GetBool("show"));
}

TEST(AnimatorTest, DisablingReturnsToTheDefaultStateAndParameters) {
  Scenario run;
  Cell cell;
  cell.animator.SetBool("show", true);
  run.Step();
  ASSERT_TRUE(cell.animator.IsInState("Shown"));

  // Turned off and on again with no frame between, so the reset comes from the switch itself.
  // "show" is false again at once, and the next step therefore stays in Idle.
  cell.object.SetActive(false);
  cell.object.SetActive(true);
  EXPECT_FALSE(cell.animator.GetBool("show"));
  run.Step();
  EXPECT_TRUE(cell.animator.IsInState("Idle"));
}

TEST(AnimatorTest, UnknownNamesAreLoggedAndIgnored) {
  Scenario run;
  Cell cell;
  run.Step();
  LogCapture capture;
  cell.animator.SetTrigger("Nope");
  cell.animator.Play("Nowhere");
  // Removing the controller is allowed. "Click" was a known trigger until here, so its warning now
  // concerns the missing controller, and the step after it must cope with having none.
  cell.animator.SetController(nullptr);
  cell.animator.SetTrigger("Click");
  run.Step();

  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Nope\""));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Nowhere\""));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no controller"));
  EXPECT_EQ(cell.animator.CurrentStateName(), "");
}

TEST(AnimatorControllerTest, ListsClipsOnceInStateOrderAndRefusesUnknownStates) {
  auto shared = std::make_shared<AnimationClip>("Shared", 0.3f);
  AnimatorController controller("Flyer");
  controller.AddState("A", shared);
  controller.AddState("B", 1.0f);
  controller.AddState("C", shared);
  controller.AddState("D", std::make_shared<AnimationClip>("Own", 0.6f));
  // A and C share one clip, which is listed once. B has only a length and adds nothing, so two
  // clips remain.
  const auto clips = controller.Clips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->Name(), "Shared");
  EXPECT_EQ(clips[1]->Name(), "Own");

  LogCapture capture;
  // The call still returns something that WhenTrigger can be chained on, although the transition
  // to an unknown state is not stored.
  controller.AddTransition("A", "Missing").WhenTrigger("go");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Missing\""));
  EXPECT_TRUE(controller.Transitions().empty());
}

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 2, 2, 6);
  // A quarter of the way from time 0 to 2 gives 2 + 0.25 × (6 − 2) = 3.
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 3);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 2);
  EXPECT_FLOAT_EQ(linear.Evaluate(5), 6);
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // With t = 0.25 this is 0.0625 × 2.5 = 0.15625.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // the smooth step t² (3 − 2t)
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // The keys are given out of time order. Sorted, they are 0 → 1, 1 → 3 and 2 → 3 with zero
  // tangents, so 1.5 lies between two equal values.
  const AnimationCurve ramp({{1, 3, 0, 0}, {0, 1, 0, 0}, {2, 3, 0, 0}});
  EXPECT_FLOAT_EQ(ramp.Evaluate(1.5f), 3) << "keys are sorted and a flat span stays flat";
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

}  // namespace
}  // namespace engine
