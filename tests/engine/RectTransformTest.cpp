// Rect transform geometry: rectangles from anchors and pivots, positions through scaled and rotated
// parents, and the canvas scaler's canvas size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/CanvasScaler.h"
#include "engine/Screen.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// Checks rectangle geometry against positions worked out by hand. Each test places a parent of
// known size, gives a child its anchors, pivot, offset or size, and reads back corners, position
// or size. ExpectNear compares both axes within 0.01, which absorbs rounding from rotation and
// scaling, and names the failing case. The last test resizes the screen instead and checks the
// canvas that the scaler derives from it.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

TEST(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchored;
    Vector2 sizeDelta;
    Vector2 lowerLeft;  // in the 400 × 200 parent, whose lower-left is (0, 0)
    Vector2 size;
  };
  // The size is the anchor span plus the size delta, and the pivot sits at the anchor point plus
  // the anchored offset. For "stretched with insets" the size is 400 - 30 by 200 - 40 = 370 × 160,
  // the pivot is at (205, 100), and the lower-left is (205 - 185, 100 - 80) = (20, 20).
  const std::vector<Case> cases{
      {"centred", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {100, 50}, {150, 75}, {100, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 130}, {100, 50}},
      {"pivot off the anchor", {1, 0}, {1, 0}, {0.5F, 0.5F}, {-60, 40}, {100, 50}, {290, 15}, {100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5F, 0.5F}, {5, 0}, {-30, -40}, {20, 20}, {370, 160}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5F, 1}, {0, -10}, {0, 60}, {0, 130}, {400, 60}},
  };
  for (const Case& c : cases) {
    InterfaceFixture ui;
    // Centred at half its size, which puts the parent's lower-left at (0, 0) and lets world
    // corners be read as parent coordinates.
    Image& parent = ui.Box("Parent", {200, 100}, {400, 200});
    Image& child = ui.Box(parent.gameObject(), "Child", {0, 0});
    RectTransform& rect = child.rectTransform();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchored);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectNear(rect.GetWorldCorners()[0], c.lowerLeft, c.name);
    ExpectNear(rect.Size(), c.size, c.name);
  }
}

TEST(RectTransformTest, WorldCornersGoRoundFromTheLowerLeftThroughScaleAndRotation) {
  InterfaceFixture ui;
  Image& parent = ui.Box("Parent", {500, 500}, {200, 200});
  parent.rectTransform().SetRotation(90);
  parent.rectTransform().SetLocalScale(2);
  Image& child = ui.Box(parent.gameObject(), "Child", {0, 0});
  child.rectTransform().SetAnchors({0.5F, 0.5F});
  child.rectTransform().SetAnchoredPosition({10, 0});
  child.rectTransform().SetSizeDelta({20, 10});

  const auto corners = child.rectTransform().GetWorldCorners();

  // Turned a quarter left and doubled: the child's x axis points up the screen.
  ExpectNear(child.rectTransform().Position(), {500, 520}, "pivot");
  // In the parent's axes this corner is (10 - 10, 0 - 5) = (0, -5). Doubled it is (0, -10), and a
  // quarter turn to the left makes it (10, 0) from the parent's centre at (500, 500).
  ExpectNear(corners[0], {510, 500}, "lower-left");
  ExpectNear(corners[1], {490, 500}, "upper-left");
  ExpectNear(corners[2], {490, 540}, "upper-right");
  ExpectNear(corners[3], {510, 540}, "lower-right");
  ExpectNear(child.rectTransform().LossyScale(), {2, 2}, "scale");
  EXPECT_FLOAT_EQ(child.rectTransform().WorldRotation(), 90);
}

TEST(RectTransformTest, SetPositionLandsThePivotThereWhateverTheParent) {
  InterfaceFixture ui;
  Image& parent = ui.Box("Parent", {300, 700}, {200, 200});
  parent.rectTransform().SetRotation(30);
  parent.rectTransform().SetLocalScale({1.5F, 0.5F});
  Image& child = ui.Box(parent.gameObject(), "Child", {0, 0});
  // Stretched anchors, together with a turned and unevenly scaled parent, mean the world position
  // cannot simply be stored as the anchored offset.
  child.rectTransform().SetAnchors({0, 1}, {1, 1});

  child.rectTransform().SetPosition({640, 1200});

  ExpectNear(child.rectTransform().Position(), {640, 1200}, "position");
  // The pivot is the origin of local space, so its own world position maps back to zero.
  ExpectNear(child.rectTransform().InverseTransformPoint({640, 1200}), {0, 0}, "inverse");
}

TEST(RectTransformTest, StretchAndSizeWithCurrentAnchorsKeepTheAnchors) {
  InterfaceFixture ui;
  Image& parent = ui.Box("Parent", {500, 500}, {400, 300});
  Image& child = ui.Box(parent.gameObject(), "Child", {0, 0});
  RectTransform& rect = child.rectTransform();

  // A pivot away from the centre shows that the insets below hold whatever the pivot.
  rect.SetPivot({0.25F, 1});
  // The insets go left, bottom, right, top. The parent spans 300 to 700 by 350 to 650, so the
  // result spans 310 to 670 by 370 to 610.
  rect.Stretch(10, 20, 30, 40);
  // Taken before the next call, which changes the width.
  const Rect stretched = Rect::MinMax(rect.GetWorldCorners()[0], rect.GetWorldCorners()[2]);
  // Axis 0 is the width. The anchors still span the parent's 400, so a width of 100 amounts to a
  // size delta of -300.
  rect.SetSizeWithCurrentAnchors(0, 100);

  EXPECT_EQ(stretched, (Rect{310, 370, 360, 240}));
  EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
  EXPECT_FLOAT_EQ(rect.Size().x, 100);
}

TEST(RectTransformTest, TheCanvasCoversTheScreenAtTheScalersRule) {
  struct Case {
    int width;
    int height;
    ScreenMatchMode mode;
    float match;
    Vector2 canvas;
    Rect area;  // pixels
  };
  constexpr ScreenMatchMode kMatch = ScreenMatchMode::MatchWidthOrHeight;
  constexpr ScreenMatchMode kExpand = ScreenMatchMode::Expand;
  // A match of 0 scales by width and 1 by height: 540 × 1200 at 1 scales by 1200 / 1920 = 0.625,
  // so the canvas is 540 / 0.625 = 864 wide. At 0.5 the ratios 1.78 and 0.5625 blend to 1 as a
  // geometric mean; a plain average would give 1.17. Expand takes the smaller ratio: 600 × 800
  // scales by 0.4167, the column is 1080 × 0.4167 = 450 pixels wide, and (600 - 450) / 2 = 75
  // remain on each side. For 1280 the margin of 437.5 is cut to 437.
  const std::vector<Case> cases{
      {540, 960, kMatch, 0, {1080, 1920}, {0, 0, 540, 960}},  // the reference's shape, any rule
      {1080, 1920, kMatch, 1, {1080, 1920}, {0, 0, 1080, 1920}},
      {540, 1200, kMatch, 0, {1080, 2400}, {0, 0, 540, 1200}},  // a taller phone keeps the width
      {540, 1200, kMatch, 1, {864, 1920}, {0, 0, 540, 1200}},   // or the height
      // halfway between the two rules on a landscape screen
      {1920, 1080, kMatch, 0.5F, {1920, 1080}, {0, 0, 1920, 1080}},
      {1080, 1920, kExpand, 0, {1080, 1920}, {0, 0, 1080, 1920}},
      // expanding ignores the blend: a taller screen gains height
      {540, 1200, kExpand, 1, {1080, 2400}, {0, 0, 540, 1200}},
      // a wider one shows the whole reference in a centred column
      {600, 800, kExpand, 0, {1080, 1920}, {75, 0, 450, 800}},
      {1280, 720, kExpand, 0, {1080, 1920}, {437, 0, 405, 720}},
      {1024, 768, kExpand, 0, {1080, 1920}, {296, 0, 432, 768}},
  };
  for (const Case& c : cases) {
    InterfaceFixture ui;
    Screen::SetSize(c.width, c.height);
    auto* scaler = ui.Root().GetComponent<CanvasScaler>();
    scaler->SetMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // The screen size and the scaler's rule are both set before this frame, and the checks read
    // the result after it.
    ui.scenario.Step();
    const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
    ExpectNear(Screen::CanvasSize(), c.canvas, ("canvas size " + screen).c_str());
    ExpectNear(ui.Root().GetComponent<RectTransform>()->Size(), c.canvas, ("root canvas " + screen).c_str());
    EXPECT_EQ(Screen::CanvasArea(), c.area) << screen;
    // Ties the scale to the pixel area: for 1280 × 720 it is 0.375 × 1080 = 405.
    EXPECT_NEAR(Screen::ScaleFactor() * c.canvas.x, c.area.width, 0.5) << screen;
  }
}

}  // namespace
}  // namespace engine
