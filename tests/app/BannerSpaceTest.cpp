// The banner's space in the layout: the safe-area scaler and a screen's room read the ads manager's banner
// through the program's wiring.
#include <gtest/gtest.h>

#include <memory>

#include "Ads/AdsFixture.h"
#include "app/AdsWiring.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DeviceScreen.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "shell/AdBanner.h"
#include "shell/CanvasScalerSafeArea.h"

namespace {

// The fixture builds a canvas with the scaler, the safe area and one stretched screen that has a
// BannerRoom. It stops short of starting the ads manager, so a test decides whether there is one.
class BannerSpaceTest : public adstest::AdsFixture {
 protected:
  BannerSpaceTest() {
    // The screen is half of 1080 by 1920 with the same proportions, so without a banner the
    // reference resolution stays exactly that.
    engine::Screen::SetSize(540, 960);
    engine::DeviceScreen::SetDpi(160);
    AdBanner::Use(std::make_shared<app::ManagerAdBanner>());
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Of(canvas);
    scaler_ = &canvas.AddComponent<engine::CanvasScaler>();
    scaler_->SetMatchMode(engine::ScreenMatchMode::Expand);
    canvas.AddComponent<engine::Canvas>();
    auto& safeArea = canvas.AddComponent<CanvasScalerSafeArea>();
    safeArea.SetConsiderAdBannerCalculatingSafeArea(true);
    // Space is taken only while the banner is visible, which is why hiding it gives the full
    // layout back.
    safeArea.SetConsiderAdBannerOnlyWhenVisible(true);
    engine::GameObject& screen = engine::GameObject::Create("Game");
    screen.SetParent(&canvas);
    screen_ = &engine::RectTransform::Of(screen);
    screen_->Stretch();
    screen.AddComponent<app::BannerRoom>();
  }

  // The screen's lower and upper edges in canvas space.
  float Bottom() const { return screen_->GetWorldCorners()[0].y; }
  float Top() const { return screen_->GetWorldCorners()[1].y; }

  engine::CanvasScaler* scaler_ = nullptr;
  engine::RectTransform* screen_ = nullptr;
};

TEST_F(BannerSpaceTest, AShownBannerShrinksTheLayoutAndTheScreenKeepsClearOfIt) {
  Remote();
  AdsManager& manager = Started();
  Run().Step();
  EXPECT_EQ(scaler_->ReferenceResolution(), (engine::Vector2{1080, 1920}));
  EXPECT_EQ(Bottom(), 0);

  // The run below lasts 0.6 seconds, a little more than the 0.5 passed here.
  manager.ShowBannerIfLoadedAndNotRemoved("game_banner", 0.5F);
  Run().RunFor(0.6);
  ASSERT_TRUE(AdsManager::IsBannerShowed());
  // The layout takes one more frame to follow the banner.
  Run().Step();
  // 50 points at 160 dpi are 50 of the 960 pixels: the layout shrinks by 960 / 910.
  const float k = 960.0F / 910;
  EXPECT_NEAR(scaler_->ReferenceResolution().x, 1080 * k, 1e-2F);
  EXPECT_NEAR(scaler_->ReferenceResolution().y, 1920 * k, 1e-2F);
  // The scale factor turns the strip's 50 pixels into canvas units. The canvas is about 2025.5
  // units high for 960 pixels, so the strip takes about 105.5 and the screen keeps 1920.
  EXPECT_NEAR(Bottom(), 50 / engine::Screen::ScaleFactor(), 1e-2F);
  EXPECT_NEAR(screen_->Size().y, 1920, 0.5F) << "the reference layout's height, just above the strip";
  EXPECT_NEAR(Top(), engine::Screen::CanvasSize().y, 1e-2F) << "a bottom banner leaves the top edge alone";

  manager.HideBanner();
  Run().Step();
  Run().Step();
  EXPECT_EQ(scaler_->ReferenceResolution(), (engine::Vector2{1080, 1920}));
  EXPECT_EQ(Bottom(), 0);
}

TEST_F(BannerSpaceTest, NoRoomIsKeptBeforeTheAdsManagerIsUp) {
  // Started() is not called here, so the banner is asked about with no manager running and must
  // count as taking no space.
  Run().RunFor(1);
  EXPECT_EQ(scaler_->ReferenceResolution(), (engine::Vector2{1080, 1920}));
  EXPECT_EQ(Bottom(), 0);
}

}  // namespace
