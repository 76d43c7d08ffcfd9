// The canvas-group fade with its delays and events, and the text, image and rotation tween widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Text.h"
#include "shell/CanvasGroupFade.h"
#include "shell/ImageScaleColor.h"
#include "shell/RectRotateTween.h"
#include "shell/TextFade.h"

namespace {

// Checks the tween widgets by running simulated time and sampling values between and after their
// steps. CanvasGroupFade raises its started event as soon as Fade is called, waits the delay for
// that direction, tweens the group's alpha, and then raises its completed event. The fixture
// records both events in order. The later tests drive TextFade, ImageScaleColor and
// RectRotateTween through their loops.
class CanvasGroupFadeTest : public ::testing::Test {
 protected:
  CanvasGroupFadeTest()
      : group_(engine::GameObject::Create("Panel").AddComponent<engine::CanvasGroup>()),
        fade_(group_.gameObject().AddComponent<CanvasGroupFade>()) {
    fade_.SetGroup(&group_);
    fade_.SetDuration(0.3F);
    fade_.SetAppearDelay(0.5F);
    fade_.SetDisappearDelay(0.2F);
    // With a linear ease the alpha follows from the elapsed time: 0.65 s after a fade-in starts,
    // 0.15 s of the 0.3 s tween has passed, so it is near one half.
    fade_.SetEase(engine::Ease::Linear);
    fade_.OnStarted().Subscribe(fade_,
                                [this](bool in) { events_.push_back(in ? "Started(in)" : "Started(out)"); });
    fade_.OnCompleted().Subscribe(
        fade_, [this](bool in) { events_.push_back(in ? "Completed(in)" : "Completed(out)"); });
  }

  // The scenario is declared first so that it exists when the initializer list creates the panel.
  engine::Scenario run_;
  engine::CanvasGroup& group_;
  CanvasGroupFade& fade_;
  std::vector<std::string> events_;
};

TEST_F(CanvasGroupFadeTest, AFadeWaitsItsDelayTweensTheAlphaAndBlocksInteractionMeanwhile) {
  fade_.SetAlpha(0);
  fade_.Fade(true);
  EXPECT_EQ(events_, (std::vector<std::string>{"Started(in)"}));
  EXPECT_FALSE(group_.Interactable());
  run_.RunFor(0.45);
  EXPECT_EQ(group_.Alpha(), 0) << "still waiting its appear delay";
  run_.RunFor(0.2);
  EXPECT_GT(group_.Alpha(), 0.2F);
  EXPECT_LT(group_.Alpha(), 0.8F);
  // This reaches 0.9 s, past the end of the fade at 0.5 + 0.3 = 0.8 s.
  run_.RunFor(0.25);
  EXPECT_EQ(group_.Alpha(), 1);
  EXPECT_TRUE(group_.Interactable());
  EXPECT_EQ(events_, (std::vector<std::string>{"Started(in)", "Completed(in)"}));
}

// The fade-in would tween from 0.5 to 0.8 s. The fade-out, asked for at 0.1 s with a 0.2 s delay,
// tweens from 0.3 to 0.6 s. It therefore completes first, and the fade-in, ending last, leaves the
// alpha at 1.
TEST_F(CanvasGroupFadeTest, AFadeDuringAnEarlierOnesDelayLetsBothTweensStart) {
  fade_.Fade(true);
  run_.RunFor(0.1);
  fade_.Fade(false);
  run_.RunFor(1.5);
  EXPECT_EQ(events_,
            (std::vector<std::string>{"Started(in)", "Started(out)", "Completed(out)", "Completed(in)"}))
      << "the fade-out tween starts first, after its shorter delay, and the earlier delay still fires";
  EXPECT_EQ(group_.Alpha(), 1);
}

TEST_F(CanvasGroupFadeTest, ClearDuringTheDelayStartsNoTweenAndRaisesNoEvent) {
  fade_.SetAlpha(0.4F);
  fade_.Fade(true);
  run_.RunFor(0.1);
  fade_.Fade(false);
  // Two delays are waiting here, one from each Fade call, and the clear must drop both. Their
  // started events were already raised and stay in the record.
  fade_.Clear();
  EXPECT_TRUE(group_.Interactable());
  run_.RunFor(1.5);
  EXPECT_EQ(group_.Alpha(), 0.4F) << "no waiting delay survives a clear";
  EXPECT_EQ(events_, (std::vector<std::string>{"Started(in)", "Started(out)"}));

  fade_.Fade(false);
  fade_.SetEnabled(false);
  run_.RunFor(1.0);
  EXPECT_EQ(group_.Alpha(), 0.4F) << "disabling clears";
  EXPECT_TRUE(group_.Interactable());
}

TEST(TweenWidgetsTest, TextFadeGoesDownToItsAlphaAndBackInEachLoop) {
  engine::Scenario run;
  auto& text = engine::GameObject::Create("Hint").AddComponent<engine::Text>();
  auto& fade = text.gameObject().AddComponent<TextFade>();
  fade.SetAlpha(0.2F);
  fade.Init(1.0F, 2);
  run.RunFor(0.5);
  EXPECT_NEAR(text.Alpha(), 0.2F, 0.02F) << "lowest at the middle of a loop";
  run.RunFor(0.5);
  EXPECT_NEAR(text.Alpha(), 1.0F, 0.02F);
  run.RunFor(0.5);
  EXPECT_NEAR(text.Alpha(), 0.2F, 0.02F) << "the second loop";
  // 2.5 s in total, past the end of two loops of 1 s, so the alpha must rest at its starting value
  // with no tween left.
  run.RunFor(1.0);
  EXPECT_EQ(text.Alpha(), 1);
  EXPECT_EQ(engine::Tweens::Count(fade), 0);

  fade.Init(1.0F, -1);
  fade.Init(1.0F, -1);
  EXPECT_EQ(engine::Tweens::Count(fade), 1) << "a new pulse replaces the previous one";
}

TEST(TweenWidgetsTest, ImageScaleColorAndRotationRunToTheirTargetsFromTheStartEachLoop) {
  engine::Scenario run;
  auto& image = engine::GameObject::Create("Badge").AddComponent<engine::Image>();
  auto& pulse = image.gameObject().AddComponent<ImageScaleColor>();
  pulse.Init({1.5F, 1.5F}, {1, 0, 0, 1}, 0.5F, 2);
  // 0.1 s into the second loop of 0.5 s. A loop running back from the target would still be close
  // to 1.5 here.
  run.RunFor(0.6);
  EXPECT_LT(image.rectTransform().LocalScale().x, 1.3F) << "the second loop started again from the start";
  run.RunFor(0.5);
  EXPECT_EQ(image.rectTransform().LocalScale(), (engine::Vector2{1.5F, 1.5F}));
  EXPECT_EQ(image.Color(), (engine::Color{1, 0, 0, 1}));

  auto& spinner = image.gameObject().AddComponent<RectRotateTween>();
  spinner.SetRectTransform(&image.rectTransform());
  spinner.SetRotateTargetValue(-720);
  spinner.SetRotateDuration(1);
  spinner.SetLoops(1);
  spinner.Init();
  // Half the time gives half of -720. A turn by the shortest way would not move at all, since -720
  // and 0 are the same direction.
  run.RunFor(0.5);
  EXPECT_NEAR(image.rectTransform().Rotation(), -360, 1) << "beyond a full turn, as the rotation mode says";
  run.RunFor(0.6);
  EXPECT_NEAR(image.rectTransform().Rotation(), -720, 1e-3F);
}

}  // namespace
