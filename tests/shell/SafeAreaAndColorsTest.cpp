// The safe-area canvas scaler with and without the banner's room, and hexadecimal colour texts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DeviceScreen.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "engine/Screen.h"
#include "shell/AdBanner.h"
#include "shell/CanvasScalerSafeArea.h"
#include "shell/ColorsManager.h"

namespace {

using engine::Vector2;

// Checks how the reference resolution of a canvas adapts to the safe part of the screen, first as
// a pure calculation and then in a scene with a scripted banner, cut-outs and a rotation. The
// scene tests change the device or the banner, step one frame and read the result from the canvas
// scaler. The last two tests cover ColorsManager: parsing hexadecimal texts and drawing a tile
// colour with the shared random generator.
TEST(CanvasScalerSafeAreaTest, TheReferenceGrowsByHowMuchItsFittedLayoutOverflowsTheSafeSize) {
  struct Case {
    Vector2 screen;
    Vector2 safe;
    Vector2 expected;
  };
  // The reference is fitted into the screen, and the larger ratio of fitted to safe size becomes
  // the factor k. In the first case the fitted layout is 1080 x 1920, so k = 1920 / 1800 = 1.0667
  // and the result is 1152 x 2048. In the last case the width decides: k = 1080 / 1000 = 1.08.
  const Case cases[] = {
      {{1080, 2400}, {1080, 1800}, {1152, 2048}},  // a tall phone whose safe height is short
      {{1080, 1920}, {1080, 1920}, {1080, 1920}},  // the reference's shape without cut-outs: k = 1
      {{540, 960}, {540, 960}, {1080, 1920}},           {{1440, 2560}, {1440, 2400}, {1152, 2048}},
      {{1080, 2400}, {1000, 2400}, {1166.4F, 2073.6F}},  // narrower than the fitted width
  };
  for (const Case& c : cases) {
    const Vector2 reference = CanvasScalerSafeArea::ReferenceResolutionFor({1080, 1920}, c.screen, c.safe);
    EXPECT_NEAR(reference.x, c.expected.x, 1e-2F) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(reference.y, c.expected.y, 1e-2F) << c.screen.x << "x" << c.screen.y;
  }
}

// A portrait screen in the reference's own shape, so the factor is 1 until a test takes room away.
class SafeAreaSceneTest : public ::testing::Test {
 protected:
  SafeAreaSceneTest() {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    scaler_ = &canvas.AddComponent<engine::CanvasScaler>();
    safeArea_ = &canvas.AddComponent<CanvasScalerSafeArea>();
    // The member initializer has already created the banner when this body runs, although the
    // field is declared last.
    AdBanner::Use(banner_);
  }

  engine::Scenario run_;
  engine::CanvasScaler* scaler_ = nullptr;
  CanvasScalerSafeArea* safeArea_ = nullptr;
  // The ads manager's report, set by each case.
  struct ScriptedBanner : AdBanner {
    BannerState State() override { return state; }
    // Its values are, in order, whether the ads manager is up, whether the banner shows, and its
    // height in points.
    BannerState state;
  };
  std::shared_ptr<ScriptedBanner> banner_ = std::make_shared<ScriptedBanner>();
};

TEST_F(SafeAreaSceneTest, ABannerShownOrHiddenChangesTheLayoutInTheNextFrame) {
  safeArea_->SetConsiderAdBannerCalculatingSafeArea(true);
  safeArea_->SetConsiderAdBannerOnlyWhenVisible(true);
  engine::DeviceScreen::SetDpi(480);
  run_.Step();
  EXPECT_EQ(scaler_->ReferenceResolution(), (Vector2{1080, 1920}));

  banner_->state = {true, true, 50};
  // The safe height becomes 1920 - 150 = 1770, which makes the reference about 2082.7 high.
  run_.Step();
  // 50 points at 480 dpi are 150 pixels off the safe height.
  EXPECT_NEAR(scaler_->ReferenceResolution().y, 1920.0F * 1920 / 1770, 1e-2F);
  banner_->state.shown = false;
  run_.Step();
  EXPECT_EQ(scaler_->ReferenceResolution(), (Vector2{1080, 1920}));

  banner_->state = {false, true, 50};
  run_.Step();
  EXPECT_EQ(scaler_->ReferenceResolution(), (Vector2{1080, 1920})) << "no room before the ads manager is up";
}

// The banner is reported as shown but the component was not told to consider it, so only the
// cut-out counts: 1920 / 1800 * 1920 = 2048.
TEST_F(SafeAreaSceneTest, CutOutsAndRotationsRecomputeAndABannerIsIgnoredUnlessConsidered) {
  banner_->state = {true, true, 90};
  engine::DeviceScreen::SetSafeArea({0, 60, 1080, 1800});
  run_.Step();
  EXPECT_NEAR(scaler_->ReferenceResolution().y, 2048, 1e-2F);

  // An empty rectangle removes the cut-out. On the turned screen the layout fits by height as
  // 607.5 x 1080, which the safe area holds, so the factor is 1 again.
  engine::DeviceScreen::SetSafeArea({});
  engine::DeviceScreen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::SetSize(1920, 1080);
  run_.Step();
  EXPECT_NEAR(scaler_->ReferenceResolution().x, 1080, 1e-2F) << "the whole screen is safe again";
  EXPECT_NEAR(scaler_->ReferenceResolution().y, 1920, 1e-2F);
}

TEST(ColorsManagerTest, HexTextsParseToOpaqueColoursAndBadOnesThrow) {
  struct Case {
    const char* hex;
    engine::Color32 color;
  };
  // Each pair of digits is one channel: 8E is 8 * 16 + 14 = 142. Upper and lower case are both
  // accepted.
  const Case cases[] = {
      {"FF8E26", {255, 142, 38, 255}},
      {"000000", {0, 0, 0, 255}},
      {"4bb4ad", {75, 180, 173, 255}},
      {"FFFFFF80", {255, 255, 255, 255}},  // only three pairs are read
  };
  for (const Case& c : cases) {
    const std::optional<engine::Color32> color = ColorsManager::HexToColor(c.hex);
    ASSERT_TRUE(color.has_value()) << c.hex;
    EXPECT_EQ(*color, c.color) << c.hex;
  }
  // The texts are empty, one digit short, led by a sign that lands in the first pair, outside the
  // hexadecimal digits, or six characters long with a space among them.
  for (const char* bad : {"", "FF8E2", "#FF8E26", "GG0000", "00 000"}) {
    EXPECT_THROW(ColorsManager::HexToColor(bad), std::invalid_argument) << bad;
  }
}

TEST(ColorsManagerTest, TheTileColourIsDrawnFromTheListByTheSharedGenerator) {
  engine::Scenario run;
  auto& manager = engine::GameObject::Create("Colors").AddComponent<ColorsManager>();
  EXPECT_EQ(ColorsManager::Instance(), &manager);
  const engine::Color first = manager.PickedCharTileColor();
  manager.UpdateCurrentColor();
  EXPECT_EQ(manager.PickedCharTileColor(), first) << "an empty list keeps the colour";

  manager.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  // Draws the expected index first, then seeds again so that the manager's own draw repeats it.
  // This holds as long as UpdateCurrentColor makes the same single draw over the list.
  engine::Random::InitState(7);
  const int index = engine::Random::Range(0, 3);
  engine::Random::InitState(7);
  manager.UpdateCurrentColor();
  EXPECT_EQ(manager.PickedCharTileColor(), manager.colors[index]);
}

}  // namespace
