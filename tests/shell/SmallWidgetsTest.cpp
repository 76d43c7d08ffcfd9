// The moon progress, page dots, particle alpha, loading circle, splash sequence and pressed-label colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/ParticleSystem.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "shell/MoonProgress.h"
#include "shell/PaginationContainer.h"
#include "shell/ParticleSystemMaterialAlphaController.h"
#include "shell/SplashSequenceAnimation.h"
#include "shell/TextButtonChanger.h"
#include "shell/WordCircle.h"

namespace {

// Tests six small interface components independently of each other. They share a pattern: build
// the component in a scene, feed it values or input, run some frames and read back what it did to
// scales, alphas, colours, rotations or animators. Frame counts matter in several tests, with 60
// simulated frames to the second. The loading circle tests also use a fixture that replaces the
// settings and the data folder, and restores both afterwards.
TEST(MoonProgressTest, TargetsAreClampedAndKeptWithinThePaddings) {
  engine::Scenario run;
  auto& moon = engine::GameObject::Create("Moon").AddComponent<MoonProgress>();
  moon.SetMinProgressPadding(0.1F);
  moon.SetMaxProgressPadding(0.9F);
  // Pairs of the value set and the target expected. The paddings apply strictly between the ends:
  // 0.01 is raised to 0.1 and 0.95 lowered to 0.9, while exactly 0 and 1 stay reachable. Values
  // outside the range are clamped to those ends.
  const float cases[][2] = {{0.01F, 0.1F}, {0, 0}, {-3, 0}, {0.5F, 0.5F}, {0.95F, 0.9F}, {1, 1}, {4, 1}};
  for (const auto& c : cases) {
    moon.SetProgress(c[0]);
    EXPECT_FLOAT_EQ(moon.Progress(), c[1]) << c[0];
  }
}

TEST(MoonProgressTest, TheShownValueApproachesTheTargetAndDrawsTheHalves) {
  engine::Scenario run;
  auto& moon = engine::GameObject::Create("Moon").AddComponent<MoonProgress>();
  auto& left = engine::GameObject::Create("Left").AddComponent<engine::Image>();
  auto& right = engine::GameObject::Create("Right").AddComponent<engine::Image>();
  // A vertical scale other than 1 makes it visible if drawing overwrites it.
  left.rectTransform().SetLocalScale({1, 0.8F});
  moon.SetLeft(&left);
  moon.SetRight(&right);
  moon.SetAnimationSpeed(2);
  moon.SetProgressForce(0);
  EXPECT_EQ(left.rectTransform().LocalScale(), (engine::Vector2{1, 0.8F})) << "the vertical scale is kept";
  EXPECT_EQ(right.rectTransform().LocalScale().x, 0);

  moon.SetProgress(0.75F);
  // Six frames at speed 2 move the shown value by 6 / 60 * 2 = 0.2. The left half shrinks over the
  // first half of the progress, so its width is 1 - 2 * 0.2 = 0.6, and the right half has not
  // started.
  run.Step(6);
  EXPECT_NEAR(moon.ShowingProgress(), 0.2F, 1e-4F) << "frame time × speed";
  EXPECT_NEAR(left.rectTransform().LocalScale().x, 0.6F, 1e-4F);
  EXPECT_EQ(right.rectTransform().LocalScale().x, 0);
  // One second at speed 2 could cover 2.0, so the value has to stop at the target. At 0.75 the
  // left half is gone and the right one is 2 * 0.75 - 1 = 0.5 wide.
  run.RunFor(1.0);
  EXPECT_FLOAT_EQ(moon.ShowingProgress(), 0.75F) << "without passing the target";
  EXPECT_EQ(left.rectTransform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(right.rectTransform().LocalScale().x, 0.5F);

  moon.SetProgressForce(1.4F);
  EXPECT_FLOAT_EQ(moon.ShowingProgress(), 1.4F) << "forced values are shown unclamped";
  EXPECT_FLOAT_EQ(moon.Progress(), 1);
}

TEST(PaginationContainerTest, TheFirstDotsShowAndTheCurrentOneIsHighlighted) {
  engine::Scenario run;
  auto& pages = engine::GameObject::Create("Pages").AddComponent<PaginationContainer>();
  std::vector<engine::GameObject*> dots;
  for (int i = 0; i < 4; ++i) {
    dots.push_back(&engine::GameObject::Create("Dot" + std::to_string(i), &pages.gameObject()));
  }
  pages.SetDots(dots);
  auto alpha = [&dots](int i) { return dots[i]->GetComponent<engine::CanvasGroup>()->Alpha(); };

  // Four dots exist and three are in use, so the last page is index 2. The highlight begins at
  // index 0.
  pages.SetNumberOfDots(3);
  EXPECT_TRUE(dots[2]->ActiveSelf());
  EXPECT_FALSE(dots[3]->ActiveSelf());
  EXPECT_EQ(alpha(0), 1);
  EXPECT_EQ(alpha(1), 0.5F);
  EXPECT_TRUE(pages.IsFirstShowing());

  pages.SetCurrent(2);
  EXPECT_EQ(alpha(0), 0.5F);
  EXPECT_EQ(alpha(2), 1);
  EXPECT_TRUE(pages.IsLastShowing());
  EXPECT_FALSE(pages.IsFirstShowing());

  // The highlight is limited by the four existing dots, not the three in use, so it lands on index
  // 3. That is not the last page, so IsLastShowing() is false.
  pages.SetCurrent(9);
  EXPECT_EQ(alpha(3), 1) << "an index past the dots highlights the last dot";
  EXPECT_EQ(alpha(2), 0.5F);
  EXPECT_FALSE(pages.IsLastShowing());
}

TEST(ParticleAlphaTest, TheAlphaScalesTheCachedKeysWithoutAddingUp) {
  engine::Scenario run;
  auto& particles = engine::GameObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
  engine::Gradient gradient;
  // Two alpha keys, 1 at the start and 0.5 at the end of the lifetime. The colour key is there to
  // show that it is left unchanged.
  gradient.SetKeys({{{1, 0.5F, 0, 1}, 0}}, {{1, 0}, {0.5F, 1}});
  particles.SetColorOverLifetime(gradient);
  auto& controller = particles.gameObject().AddComponent<ParticleSystemMaterialAlphaController>();
  auto alphas = [&particles] {
    std::vector<float> values;
    for (const engine::GradientAlphaKey& key : particles.ColorOverLifetime().AlphaKeys()) {
      values.push_back(key.alpha);
    }
    return values;
  };

  controller.alpha = 0.5F;
  // Several frames, because scaling the already scaled keys would give 0.125 after three of them
  // instead of 0.5.
  run.Step(3);
  EXPECT_EQ(alphas(), (std::vector<float>{0.5F, 0.25F})) << "every frame scales the same cached keys";
  EXPECT_EQ(particles.ColorOverLifetime().ColorKeys().front().color, (engine::Color{1, 0.5F, 0, 1}));
  controller.alpha = 3;
  run.Step();
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.5F})) << "held at 1";

  controller.alpha = 0.5F;
  // Asks for the keys to be cached again. The previous frame left them at 1 and 0.5, so scaling by
  // 0.5 gives 0.5 and 0.25 once more.
  controller.dirty = true;
  run.Step();
  EXPECT_EQ(alphas(), (std::vector<float>{0.5F, 0.25F})) << "the keys cached again are the scaled ones";
  // One more frame shows that the request is used up: caching the scaled keys again would halve
  // them to 0.25 and 0.125.
  run.Step();
  EXPECT_EQ(alphas(), (std::vector<float>{0.5F, 0.25F}));
}

// Gives the tests in-memory settings and a temporary data folder, so that each one can supply its
// own translation.
class LoadingCircleTest : public ::testing::Test {
 protected:
  LoadingCircleTest() {
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Paths::SetDataDir(folder_.Path());
  }
  ~LoadingCircleTest() override {
    // The translation table differs from test to test, so cached resources must not survive into
    // the next one.
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // Writes the translation before the circle exists, then runs one frame so that the component can
  // lay out its letters. The returned objects are the letters themselves; the text sits on a child
  // of each.
  std::vector<engine::GameObject*> Circle(const std::string& translation, int letters) {
    folder_.Write("resources/Localization/terms.csv", "Term,ru\nLoading circle," + translation + "\n");
    std::vector<engine::GameObject*> objects;
    auto& circle = engine::GameObject::Create("Circle").AddComponent<WordCircle>();
    for (int i = 0; i < letters; ++i) {
      engine::GameObject& letter = engine::GameObject::Create("Letter", &circle.gameObject());
      engine::GameObject::Create("Glyph", &letter).AddComponent<engine::Text>();
      objects.push_back(&letter);
    }
    circle.SetLetters(objects);
    run_.Step();
    return objects;
  }

  // Declared before the scenario, so the folder outlives the scene that reads from it.
  engine::testing::TestFolder folder_;
  engine::Scenario run_;
};

// Eight letters share the circle, so each is turned 360 / 8 = 45 degrees further than the one
// before, down to -315 for the last. Cyrillic letters take two bytes each in UTF-8, so the word
// has to be split by character and not by byte. The two spare objects are switched off.
TEST_F(LoadingCircleTest, TheWordsLettersRunAroundTheCircle) {
  const std::vector<engine::GameObject*> letters = Circle("ЗАГРУЗКА", 10);
  std::string shown;
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(letters[i]->ActiveSelf());
    shown += letters[i]->GetComponentInChildren<engine::Text>()->GetText();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*letters[i]).Rotation(), -45.0F * i);
  }
  EXPECT_EQ(shown, "ЗАГРУЗКА");
  EXPECT_FALSE(letters[8]->ActiveSelf());
  EXPECT_FALSE(letters[9]->ActiveSelf());
}

// The angle depends on the letters shown, not on the length of the word: 360 / 4 = 90, so the
// fourth one stands at -3 * 90 = -270 and the rest of the word is dropped.
TEST_F(LoadingCircleTest, AWordLongerThanTheCircleFillsEveryLetter) {
  const std::vector<engine::GameObject*> letters = Circle("LOADING", 4);
  EXPECT_EQ(letters[3]->GetComponentInChildren<engine::Text>()->GetText(), "D");
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*letters[3]).Rotation(), -270);
}

// With no letters to place there is no angle to compute, and the objects keep their rotation of 0.
TEST_F(LoadingCircleTest, AnEmptyTranslationShowsNoLetters) {
  for (engine::GameObject* letter : Circle("", 3)) {
    EXPECT_FALSE(letter->ActiveSelf());
    EXPECT_EQ(engine::RectTransform::Of(*letter).Rotation(), 0);
  }
}

TEST(SplashSequenceTest, EachAnimatorIsTriggeredInTurnAndTheSequenceRepeats) {
  engine::Scenario run;
  std::vector<std::string> entered;
  auto controller = std::make_shared<engine::AnimatorController>("Splash");
  controller->AddTrigger("DoSplashAnimation");
  controller->AddState("Idle", 0.0F);
  controller->AddState("Splash", 0.05F).OnEnter([&entered](engine::Animator& animator) {
    // Notes the name and the frame, so the expected list checks order and timing together.
    entered.push_back(animator.gameObject().Name() + "@" + std::to_string(engine::Time::FrameCount()));
  });
  controller->AddAnyStateTransition("Splash").WhenTrigger("DoSplashAnimation");
  controller->AddTransition("Splash", "Idle").AtExitTime(1);

  engine::GameObject& logo = engine::GameObject::Create("Logo");
  // Both animators share one controller definition and are created in the order in which they are
  // expected to play.
  for (const char* name : {"T", "A"}) {
    engine::GameObject::Create(name, &logo).AddComponent<engine::Animator>().SetController(controller);
  }
  auto& splash = logo.AddComponent<SplashSequenceAnimation>();
  splash.WaitInBetween = 0.1F;
  splash.WaitInEnd = 0.5F;
  // These 96 frames hold three rounds. A round lasts 0.1 + 0.1 + 0.5 = 0.7 s, or 42 frames, which
  // is the distance between entries of the same name.
  run.RunFor(1.6);
  // Triggered at frames 1 (before the animators' first update), 7 (0.1 s later), then 43 (0.1 + 0.5 s after
  // the last) and 49; the later ones are set after the frame's updates and entered at the next.
  EXPECT_EQ(entered, (std::vector<std::string>{"T@1", "A@8", "T@44", "A@50", "T@86", "A@92"}));
}

// The label takes the selected colour while the button is held and the default colour afterwards.
TEST(TextButtonChangerTest, APressColoursTheLabelAndTheReleaseRestoresIt) {
  engine::Scenario run;
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& button = engine::GameObject::Create("Button", &canvas);
  engine::RectTransform::Of(button).Place({0.5F, 0.5F}, {0, 0}, {400, 200});
  button.AddComponent<engine::Image>();
  auto& label = engine::GameObject::Create("Label", &button).AddComponent<engine::Text>();
  auto& changer = button.AddComponent<TextButtonChanger>();
  changer.SetText(&label);
  changer.SetDefaultColor({1, 1, 1, 1});
  changer.SetSelectedColor({1, 0.8F, 0, 1});

  const engine::Vector2 centre = engine::RectTransform::Of(button).Position();
  // Scripted input takes effect in the stepped frame, so each check follows a step.
  engine::ScriptedInput::Press(centre);
  run.Step();
  EXPECT_EQ(label.Color(), (engine::Color{1, 0.8F, 0, 1}));
  // The button reaches 200 to either side of its centre, so 900 to the right is well outside it
  // and the release must still restore the colour.
  engine::ScriptedInput::Release(centre + engine::Vector2{900, 0});
  run.Step();
  EXPECT_EQ(label.Color(), (engine::Color{1, 1, 1, 1})) << "released anywhere";
}

}  // namespace
