// Layout groups and fitters: where rows, columns and grids put their children, and what fitters make of
// their content.
#include <gtest/gtest.h>

#include <vector>

#include "InterfaceFixture.h"
#include "engine/AspectRatioFitter.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutUtility.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// The child's rectangle relative to the parent's upper-left corner, y downwards: (left, top, width, height).
Rect FromTopLeft(const RectTransform& child) {
  // Corner 0 is the lower left, 1 the upper left and 2 the upper right. World y grows upwards, so
  // the top offset is the parent's y minus the child's. The parent is dereferenced unchecked, so
  // the child must have one.
  const auto parent = child.Parent()->GetWorldCorners();
  const auto corners = child.GetWorldCorners();
  return {corners[1].x - parent[1].x, parent[1].y - corners[1].y, corners[2].x - corners[1].x,
          corners[1].y - corners[0].y};
}

// Adds an element whose LayoutElement reports the preferred size on both axes and the flexible
// size on axis 0, the horizontal one. With the default of -1 the child takes no share of spare
// room, so "Fixed" in the row test keeps its 100.
RectTransform& Child(GameObject& parent, const char* name, float preferredWidth, float preferredHeight,
                     float flexibleWidth = -1) {
  RectTransform& rect = Widgets::CreateElement(parent, name);
  LayoutElement& element = rect.gameObject().AddComponent<LayoutElement>();
  element.SetPreferred(preferredWidth, preferredHeight);
  element.SetFlexibleSize(0, flexibleWidth);
  return rect;
}

TEST(LayoutTest, ARowPlacesChildrenByPreferredSizeThenSharesTheRestByFlexibleSize) {
  InterfaceFixture ui;
  Image& row = ui.Box("Row", {500, 500}, {600, 100});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, then the two vertical sides: the first child starts at 10 and the
  // last one ends 20 short of the row's 600.
  group.SetPadding({10, 20, 5, 5});
  group.SetSpacing(10);
  RectTransform& fixed = Child(row.gameObject(), "Fixed", 100, 40);
  RectTransform& one = Child(row.gameObject(), "One", 50, 40, 1);
  RectTransform& three = Child(row.gameObject(), "Three", 50, 200, 3);

  LayoutUtility::ForceRebuildLayoutImmediate();

  // 600 − 30 padding − 20 spacing − 200 preferred = 350 to share, 1 : 3.
  EXPECT_EQ(FromTopLeft(fixed), (Rect{10, 5, 100, 40}));
  // Left is 10 + 100 + 10 = 120; width is 50 preferred plus a quarter of 350, 87.5.
  EXPECT_EQ(FromTopLeft(one), (Rect{120, 5, 137.5F, 40}));
  // Left is 120 + 137.5 + 10 = 267.5; width is 50 plus three quarters of 350, 262.5, ending at
  // 580. The preferred height of 200 is cut to the 90 left inside the padding.
  EXPECT_EQ(FromTopLeft(three), (Rect{267.5F, 5, 312.5F, 90}));
  // The group's own preferred width is 30 padding + 20 spacing + 200 of children; flexible shares
  // don't count.
  EXPECT_FLOAT_EQ(group.PreferredSize(0), 250);
  // Across the row the tallest child decides: 200 + 10 padding, although the row is only 100 high.
  EXPECT_FLOAT_EQ(group.PreferredSize(1), 210);
}

TEST(LayoutTest, ChildAlignmentPlacesARunThatNeedsLessRoom) {
  struct Case {
    TextAnchor alignment;
    Rect expected;
  };
  // The spare room is 600 − 100 = 500 across and 100 − 40 = 60 down; centring takes half of each
  // and the lower right takes all of it.
  const std::vector<Case> cases{
      {TextAnchor::UpperLeft, {0, 0, 100, 40}},
      {TextAnchor::MiddleCenter, {250, 30, 100, 40}},
      {TextAnchor::LowerRight, {500, 60, 100, 40}},
  };
  for (const Case& c : cases) {
    InterfaceFixture ui;
    Image& row = ui.Box("Row", {500, 500}, {600, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildAlignment(c.alignment);
    RectTransform& only = Child(row.gameObject(), "Only", 100, 40);
    LayoutUtility::ForceRebuildLayoutImmediate();
    EXPECT_EQ(FromTopLeft(only), c.expected) << static_cast<int>(c.alignment);
  }
}

TEST(LayoutTest, AColumnSkipsInactiveAndIgnoringChildrenAndFitsItsHeightToThem) {
  InterfaceFixture ui;
  Image& column = ui.Box("Column", {500, 1000}, {300, 10});
  // With the pivot on the top edge, a change of height moves only the bottom edge.
  column.rectTransform().SetPivot({0.5F, 1});
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(20);
  // Stretches the children from their preferred 50 to the column's full 300.
  group.SetChildForceExpandWidth(true);
  column.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  RectTransform& first = Child(column.gameObject(), "First", 50, 100);
  // An inactive child must take neither its height nor a spacing.
  Child(column.gameObject(), "Hidden", 50, 100).gameObject().SetActive(false);
  RectTransform& free = Child(column.gameObject(), "Free", 50, 100);
  // This child is still active, but the group must leave it out and keep the 30 by 30 set here.
  free.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  free.SetSizeDelta({30, 30});
  RectTransform& second = Child(column.gameObject(), "Second", 50, 60);

  LayoutUtility::ForceRebuildLayoutImmediate();

  // 100 + 20 + 60 = 180 replaces the starting height of 10; counting either skipped child would
  // add 120.
  EXPECT_FLOAT_EQ(column.rectTransform().Size().y, 180);
  EXPECT_EQ(FromTopLeft(first), (Rect{0, 0, 300, 100}));
  EXPECT_EQ(FromTopLeft(second), (Rect{0, 120, 300, 60}));
  EXPECT_EQ(free.Size(), (Vector2{30, 30}));
}

TEST(LayoutTest, AGridFillsRowsFromTheUpperLeftWithFixedColumns) {
  InterfaceFixture ui;
  Image& board = ui.Box("Board", {540, 960}, {500, 500});
  auto& grid = board.gameObject().AddComponent<GridLayoutGroup>();
  grid.SetPadding(10);
  grid.SetCellSize({100, 90});
  grid.SetSpacing({20, 10});
  grid.SetConstraint(GridConstraint::FixedColumnCount);
  // The inner 480 would hold four columns (4 × 100 + 3 × 20 = 460), so it is this count that
  // breaks the rows at three.
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) {
    cells.push_back(&Widgets::CreateElement(board.gameObject(), "Cell"));
  }

  LayoutUtility::ForceRebuildLayoutImmediate();

  // Three columns of 100 with 20 between: 340 wide, centred in the 480 inside the padding.
  EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{80, 10, 100, 90}));
  EXPECT_EQ(FromTopLeft(*cells[2]), (Rect{320, 10, 100, 90}));
  EXPECT_EQ(FromTopLeft(*cells[3]), (Rect{80, 110, 100, 90}));
  // The seventh cell is alone in the third row yet starts at 80 like the others: the alignment
  // moves the block of columns, not an incomplete row. Its top is 10 + 2 × (90 + 10).
  EXPECT_EQ(FromTopLeft(*cells[6]), (Rect{80, 210, 100, 90}));
  EXPECT_FLOAT_EQ(grid.PreferredSize(0), 360);
  // Seven cells need three rows: 3 × 90 + 2 × 10 spacing + 20 padding.
  EXPECT_FLOAT_EQ(grid.PreferredSize(1), 310);
}

TEST(LayoutTest, ALabelFitsItsTextAndAFitterKeepsItsRatio) {
  InterfaceFixture ui;
  // Without wrapping the preferred width is that of the whole text on one line.
  Text& label = Widgets::CreateText(ui.Root(), "Label", "Уровень 12", {.wrap = false});
  auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  Image& square = ui.Box("Square", {500, 500}, {300, 120});
  auto& ratio = square.gameObject().AddComponent<AspectRatioFitter>();
  ratio.SetMode(AspectMode::WidthControlsHeight);
  ratio.SetAspectRatio(1.5F);
  Image& frame = ui.Box("Frame", {500, 1200}, {400, 200});
  Image& inside = ui.Box(frame.gameObject(), "Inside", {0, 0});
  auto& fit = inside.gameObject().AddComponent<AspectRatioFitter>();
  fit.SetMode(AspectMode::FitInParent);

  // An ordinary frame has to run the fitters too, without a forced rebuild.
  ui.scenario.Step();

  EXPECT_FLOAT_EQ(label.rectTransform().Size().x, label.PreferredWidth());
  // Rules out a width that matches only because both sides are near zero.
  EXPECT_GT(label.PreferredWidth(), 5 * label.FontSize());
  EXPECT_FLOAT_EQ(label.rectTransform().Size().y, label.PreferredHeight());
  // The width of 300 stays and the height becomes 300 / 1.5, in place of 120.
  EXPECT_EQ(square.rectTransform().Size(), (Vector2{300, 200}));
  // No ratio is set on this fitter and the result is a square: the largest one inside 400 by 200
  // has a side of 200, centred on the frame.
  EXPECT_EQ(inside.rectTransform().Size(), (Vector2{200, 200}));
  EXPECT_EQ(inside.rectTransform().Position(), (Vector2{500, 1200}));
}

}  // namespace
}  // namespace engine
