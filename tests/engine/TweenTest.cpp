// Eases at known points, and tweens stepped by the virtual clock: delays, loops, kills, completions, owners.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// A component with one tweened field; a setter reached after its destruction would touch freed memory.
class Box : public Component {
 public:
  float value = 0;
};

Box& MakeBox() {
  return GameObject::Create("Box").AddComponent<Box>();
}

// The box is both the owner and the target of the two lambdas. They hold it by reference, so the
// tween must end with its owner, which is what naming the owner ensures.
Tween TweenValue(Box& box, float end, double duration) {
  return Tweens::To<float>(
      box, [&box] { return box.value; }, [&box](float v) { box.value = v; }, end, duration);
}

TEST(EaseTest, CurvesPassThroughKnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand from the usual formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InExpo at
  // 0.5 is 2^-5 = 0.03125. The last two rows go outside 0..1 to show that time is clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::Linear, 1.5f, 1.0f},       {Ease::OutQuad, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Only the time is clamped, not the result: a clamp on the result would flatten these curves.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "back curves overshoot the end on the way";
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enumeration by number, so an ease whose value lies outside Linear..InOutBounce would
  // go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5f) << "ease " << e;
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5f) << "ease " << e;
  }
}

TEST(TweenTest, AValueFollowsItsEaseFrameByFrameAndCompletesOnce) {
  Scenario run;
  Box& box = MakeBox();
  int completions = 0;
  Tween tween = TweenValue(box, 10, 1.0).SetEase(Ease::InQuad).OnComplete([&] { ++completions; });

  // A default frame is 1/60 s, so thirty of them reach the middle of the tween: 0.5^2 * 10 = 2.5.
  run.Step(30);
  EXPECT_NEAR(box.value, 2.5f, 1e-4f);
  EXPECT_TRUE(tween.IsActive());
  // Frame 59 must not complete the tween and frame 60 must, so small errors in the summed time may
  // not shift the end by a frame.
  run.Step(29);
  EXPECT_EQ(completions, 0);
  run.Step(1);
  EXPECT_FLOAT_EQ(box.value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  // Frames after the end must not call the completion again.
  run.Step(5);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
  Scenario run;
  Box& box = MakeBox();
  TweenValue(box, 10, 1.0).SetEase(Ease::Linear).SetDelay(0.5);

  run.Step(15);
  EXPECT_EQ(box.value, 0) << "nothing moves during the delay";
  // Changed halfway through the delay of 30 frames. The start is read when the delay ends, so half
  // the way is 4 + (10 - 4) / 2 = 7; a start read at creation would give 5.
  box.value = 4;
  run.Step(15);
  EXPECT_FLOAT_EQ(box.value, 4) << "the delay has just ended: the tween starts where the value is";
  run.Step(30);
  EXPECT_NEAR(box.value, 7, 1e-4f);
}

TEST(TweenTest, LoopsRestartGoBackOrAddUp) {
  struct Case {
    LoopType type;
    float atOneAndAHalfLoops;
    float atEnd;
  };
  // After a loop and a half Restart is on its way up from 0 again and Yoyo on its way down from
  // 10, both at 5, so only the end tells them apart. Incremental starts its second loop from 10
  // and passes 15.
  const Case cases[] = {{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 0}, {LoopType::Incremental, 15, 20}};
  for (const Case& c : cases) {
    Scenario run;
    Box& box = MakeBox();
    int completions = 0;
    TweenValue(box, 10, 1.0).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });

    run.Step(90);
    EXPECT_NEAR(box.value, c.atOneAndAHalfLoops, 1e-3f) << "loop type " << static_cast<int>(c.type);
    run.Step(30);
    EXPECT_FLOAT_EQ(box.value, c.atEnd) << "loop type " << static_cast<int>(c.type);
    // The completion belongs to the whole tween, not to each loop.
    EXPECT_EQ(completions, 1);
  }
}

TEST(TweenTest, AYoyoLoopRunsItsEaseBackwardInTime) {
  Scenario run;
  Box& box = MakeBox();
  TweenValue(box, 1, 1.0).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);

  run.Step(75);  // a quarter into the backward loop: the forward value at three quarters
  // Three quarters forward is 0.75^2 = 0.5625. An ease started afresh for the way back would have
  // given 1 - 0.25^2 = 0.9375.
  EXPECT_NEAR(box.value, 0.5625f, 1e-4f);
}

TEST(TweenTest, AnEndlessLoopNeverCompletes) {
  Scenario run;
  Box& box = MakeBox();
  bool completed = false;
  Tween tween =
      TweenValue(box, 1, 0.5).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { completed = true; });

  // That is 20.5 loops of half a second, so the value stands in the middle of a loop.
  run.RunFor(10.25);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_NEAR(box.value, 0.5f, 1e-3f);
}

TEST(TweenTest, KillLeavesTheValueWhereItIsWithoutCompletion) {
  Scenario run;
  Box& box = MakeBox();
  bool completed = false;
  Tween tween = TweenValue(box, 10, 1.0).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  run.Step(30);
  tween.Kill();
  // Goes well past the moment the tween would have ended, so a completion that was merely late
  // would show.
  run.Step(60);

  EXPECT_NEAR(box.value, 5, 1e-4f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
  tween.SetDelay(1).Kill();  // an ended handle ignores every call
}

TEST(TweenTest, KillByOwnerEndsOnlyThatOwnersTweens) {
  Scenario run;
  Box& first = MakeBox();
  Box& second = MakeBox();
  TweenValue(first, 10, 1.0);
  // Runs beside the first tween on the same value: a new tween does not replace an older one, and
  // Kill returns how many it ended.
  TweenValue(first, 10, 2.0);
  Tween other = TweenValue(second, 10, 1.0);

  EXPECT_EQ(Tweens::Count(first), 2);
  EXPECT_EQ(Tweens::Kill(first), 2);
  EXPECT_EQ(Tweens::Count(first), 0);
  run.Step(10);
  // Killed before any frame ran, so the value was never written.
  EXPECT_EQ(first.value, 0);
  EXPECT_TRUE(other.IsActive());
}

TEST(TweenTest, KillDuringOnCompleteStopsLaterCallbacks) {
  Scenario run;
  Box& box = MakeBox();
  Box& late = MakeBox();
  std::vector<std::string> calls;
  // Declared before the first tween because its completion captures the handle by reference; the
  // handle is filled in below, before any frame runs.
  Tween second;
  TweenValue(box, 1, 0.5).OnComplete([&] {
    calls.push_back("first");
    second.Kill();
  });
  second = TweenValue(late, 1, 0.5).OnComplete([&] { calls.push_back("second"); });

  // Both tweens are due in this same frame. The one made first completes first and kills the other
  // before its turn; the next thirty frames show that the second completion does not come later
  // either.
  run.Step(30);
  run.Step(30);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_LT(late.value, 1) << "the killed tween does not even set its end value";
}

TEST(TweenTest, ATweenMadeInACompletionStartsInTheNextFrame) {
  Scenario run;
  Box& box = MakeBox();
  std::vector<Tween> chain;
  TweenValue(box, 1, 0.5).SetEase(Ease::Linear).OnComplete([&] {
    for (int i = 0; i < 64; ++i) {  // enough to move the runner's storage while it walks it
      chain.push_back(
          Tweens::Float(box, 1, 2, 0.5, [&box](float v) { box.value = v; }).SetEase(Ease::Linear));
    }
  });
  run.Step(30);
  // The new tweens did not advance in the frame that made them. The next frame moves them by
  // (1/60) / 0.5 = 1/30, and 29 more bring them to the end.
  EXPECT_FLOAT_EQ(box.value, 1);
  run.Step();
  EXPECT_NEAR(box.value, 1 + 1.0f / 30, 1e-4f);
  run.Step(29);
  EXPECT_FLOAT_EQ(box.value, 2);
  EXPECT_FALSE(chain.back().IsActive());
}

TEST(TweenTest, AnOwnerDestroyedMidTweenStopsItQuietly) {
  Scenario run;
  Box& box = MakeBox();
  bool completed = false;
  Tween tween = TweenValue(box, 10, 1.0).OnComplete([&] { completed = true; });
  run.Step(10);
  // From here on the box must not be used, so the checks below look only at the handle and the
  // flag.
  Destroy(box.gameObject());
  run.Step(60);

  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(completed);
}

TEST(TweenTest, ScaledTweensFreezeWithTheTimeScaleAndRealOnesGoOn) {
  Scenario run;
  Box& scaled = MakeBox();
  Box& real = MakeBox();
  TweenValue(scaled, 1, 1.0).SetEase(Ease::Linear);
  TweenValue(real, 1, 1.0).SetEase(Ease::Linear).SetTimeBase(TimeBase::Real);
  // Set before the first frame, so the scaled tween makes no progress at all, while the real one
  // gets half of its second.
  Time::SetTimeScale(0);
  run.Step(30);

  EXPECT_EQ(scaled.value, 0);
  EXPECT_NEAR(real.value, 0.5f, 1e-4f);
}

TEST(TweenTest, FloatAndDelayedCallRunWithoutAnOwner) {
  Scenario run;
  std::vector<float> steps;
  int calls = 0;
  // Three frames long, so the setter is called with 2/3, 1/3 and 0: once a frame, not at creation,
  // and with the exact end value last.
  Tweens::Float({}, 1, 0, 3 * Scenario::kFrameDelta, [&](float v) {
    steps.push_back(v);
  }).SetEase(Ease::Linear);
  Tweens::DelayedCall({}, 0.5, [&] { ++calls; });

  // The call is due at frame 30. It must not have come by frame 29, and by frame 34 it must have
  // come exactly once.
  run.Step(29);
  EXPECT_EQ(calls, 0);
  run.Step(5);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_NEAR(steps[0], 2.0f / 3, 1e-5f);
  EXPECT_EQ(steps[2], 0);
}

TEST(TweenTest, AThrowingSetterIsLoggedAndEndsOnlyItsTween) {
  Scenario run;
  Box& box = MakeBox();
  LogCapture capture;
  Tween broken = Tweens::Float({}, 0, 1, 1.0, [](float) { throw std::runtime_error("bad setter"); });
  Tween fine = TweenValue(box, 1, 1.0);
  // The second frame matters: a tween that went on after its setter threw would log again, and the
  // log below must hold one line.
  run.Step(2);

  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "bad setter"));
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_TRUE(fine.IsActive());
}

TEST(TweenShortcutTest, InterfaceTweensReachTheirEndValues) {
  Scenario run;
  GameObject& object = GameObject::Create("Icon");
  Image& image = object.AddComponent<Image>();
  CanvasGroup& group = object.AddComponent<CanvasGroup>();
  RectTransform& rect = RectTransform::Of(object);
  // The tween starts from the current amount, so it is set to 0 to leave a way to go.
  image.SetFillAmount(0);
  Tweens::AnchorPos(rect, {100, -50}, 0.5);
  Tweens::Scale(rect, 2, 0.5);
  Tweens::SizeDelta(rect, {40, 30}, 0.5);
  Tweens::ColorTo(image, {1, 0, 0, 0.5f}, 0.5);
  // The two tweens checked halfway are made linear so that the middle in time is the middle in
  // value. The others keep their default ease and are checked only at the end.
  Tweens::FillAmount(image, 1, 0.5).SetEase(Ease::Linear);
  Tweens::Fade(group, 0, 0.5).SetEase(Ease::Linear);

  run.Step(15);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-4f);
  run.Step(15);
  // Compared exactly, so the last frame has to give the end value itself and not one that is
  // merely close to it.
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, -50}));
  EXPECT_EQ(rect.LocalScale(), (Vector2{2, 2}));
  EXPECT_EQ(rect.SizeDelta(), (Vector2{40, 30}));
  EXPECT_EQ(image.Color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(image.FillAmount(), 1);
}

TEST(TweenShortcutTest, MoveTakesTheElementsPivotToACanvasPoint) {
  Scenario run;
  GameObject& parent = GameObject::Create("Panel");
  // The offset parent makes the canvas point differ from the anchored position. Writing the target
  // straight into the anchored position would leave the icon off by the panel's offset.
  RectTransform::Of(parent).SetAnchoredPosition({300, 200});
  RectTransform& rect = RectTransform::Of(GameObject::Create("Icon", &parent));
  Tweens::Move(rect, {540, 960}, 0.25);
  run.Step(15);

  EXPECT_NEAR(rect.Position().x, 540, 1e-3f);
  EXPECT_NEAR(rect.Position().y, 960, 1e-3f);
}

TEST(TweenShortcutTest, RotationTakesTheShortWayUnlessToldToTurnFurther) {
  struct Case {
    float start;
    float end;
    RotateMode mode;
    float halfway;
  };
  // Fast turns from 350 to 10 by +20, passing 360, and from 10 to 350 by -20, passing 0. The angle
  // is not wrapped on the way. Two full turns come to nothing under Fast, but FastBeyond360 makes
  // them, passing 360.
  for (const Case& c : {Case{350, 10, RotateMode::Fast, 360}, Case{10, 350, RotateMode::Fast, 0},
                        Case{0, 720, RotateMode::FastBeyond360, 360}, Case{0, 720, RotateMode::Fast, 0}}) {
    // A new run for each row, so each tween starts on a fresh clock.
    Scenario run;
    RectTransform& rect = RectTransform::Of(GameObject::Create("Glow"));
    rect.SetRotation(c.start);
    Tweens::Rotate(rect, c.end, 1.0, c.mode).SetEase(Ease::Linear);
    run.Step(30);
    EXPECT_NEAR(rect.Rotation(), c.halfway, 1e-3f) << c.start << " to " << c.end;
  }
}

TEST(TweenShortcutTest, KillingATargetsTweensStopsEveryShortcutOnIt) {
  Scenario run;
  Image& image = GameObject::Create("Icon").AddComponent<Image>();
  Tweens::Fade(image, 0, 1.0);
  Tween scale = Tweens::Scale(image.rectTransform(), 3, 1.0);
  run.Step(10);
  const float alpha = image.Alpha();

  // Tweens are counted by the owner they were given: the fade has the image, the scale its
  // rectangle, though both are on one object.
  EXPECT_EQ(Tweens::Kill(image), 1) << "the scale tween belongs to the rectangle";
  run.Step(10);
  // Exact equality: the fade had nine tenths of its way or so still to go, so even one more frame
  // would have changed the value.
  EXPECT_EQ(image.Alpha(), alpha);
  EXPECT_TRUE(scale.IsActive());
}

}  // namespace
}  // namespace engine
