// Tests of the debug panel's window over an offscreen frame: the trigger opens it, and while open the game
// below gets no press.
#include "engine/DebugPanelView.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Button.h"
#include "engine/DebugPanel.h"
#include "engine/GameObject.h"
#include "engine/Presenter.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/SdlPresenter.h"
#include "engine/Texture2D.h"
#include "engine/Widgets.h"

namespace {

class Counter final : public engine::DebugOptions {
 public:
  Counter() {
    AddAction("Counting", "CountOnce", [this] { ++count; });
    AddReadOnly("Counting", "Count", [this] { return std::to_string(count); });
  }
  int count = 0;
};

// Pixels that differ between two frames of the same size.
int Differing(const engine::Texture2D& a, const engine::Texture2D& b) {
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      differing += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
    }
  }
  return differing;
}

class DebugPanelViewTest : public ::testing::Test {
 protected:
  DebugPanelViewTest() {
    presenter_ = engine::SdlPresenter::OpenOffscreen(540, 960);
    engine::Presenter::Use(presenter_);
    engine::DebugPanel::AddOptions(options_);
    engine::DebugPanelView::Install();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    engine::Button& button = engine::Widgets::CreateButton(canvas.gameObject(), "Game", "Game");
    engine::RectTransform::Of(button.gameObject()).Stretch();
    button.OnClick().Subscribe(button, [this] { ++gameClicks_; });
  }
  ~DebugPanelViewTest() override { engine::Presenter::Use(nullptr); }

  engine::Texture2D Frame() {
    scenario_.Step();
    return *presenter_->CaptureLastFrame();
  }

  engine::Scenario scenario_;
  std::shared_ptr<engine::SdlPresenter> presenter_;
  Counter options_;
  int gameClicks_ = 0;
};

TEST_F(DebugPanelViewTest, TheCornerTriggerOpensThePanelWhichKeepsPressesFromTheGame) {
  const engine::Texture2D plain = Frame();
  engine::DebugPanel::SetTriggerEnabled(true);
  const engine::Texture2D trigger = Frame();
  EXPECT_GT(Differing(plain, trigger), 0) << "the trigger is drawn";
  EXPECT_LT(Differing(plain, trigger), 540 * 960 / 20) << "only in its corner";

  // A press beside the trigger reaches the game.
  engine::ScriptedInput::Tap({540, 960});
  scenario_.Step(2);
  EXPECT_EQ(gameClicks_, 1);

  const engine::Rect corner = engine::DebugPanelView::TriggerArea();
  engine::ScriptedInput::Tap({corner.x + corner.width / 2, corner.y + corner.height / 2});
  scenario_.Step(2);
  EXPECT_TRUE(engine::DebugPanel::IsVisible());
  EXPECT_EQ(gameClicks_, 1);
  const engine::Texture2D open = Frame();
  EXPECT_GT(Differing(plain, open), 540 * 960 / 4) << "the panel covers the screen";

  engine::ScriptedInput::Tap({540, 960});
  scenario_.Step(3);
  EXPECT_EQ(gameClicks_, 1);

  // The Close button under the title bar, at (40, 54) of the 540 × 960 pixels; the frame after it shows the
  // game with the trigger again.
  engine::ScriptedInput::Tap({80, 1812});
  scenario_.Step(4);
  EXPECT_FALSE(engine::DebugPanel::IsVisible());
  EXPECT_EQ(Differing(trigger, *presenter_->CaptureLastFrame()), 0);
  engine::ScriptedInput::Tap({540, 960});
  scenario_.Step(2);
  EXPECT_EQ(gameClicks_, 2);
}

}  // namespace
