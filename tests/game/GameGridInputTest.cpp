// Dragging over the board through the frame loop: runs, jumps, corners, walking back, diagonals and found
// cells, the click pitches, a release on pause and a hint's click in the release frame.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Button.h"
#include "engine/DeviceScreen.h"
#include "engine/Screen.h"
#include "shell/TouchBlocker.h"

namespace gametest {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class GameGridInputTest : public BoardFixture {
 protected:
  // Does not call an inherited SetUp, so work added there would not run for these tests.
  void SetUp() override { Populate(); }
};

TEST_F(GameGridInputTest, PressFrameTakesNoCellAndTheNextFrameTakesTheOneUnderThePointer) {
  engine::ScriptedInput::Press(At(0, 0));
  scenario.Step();
  EXPECT_TRUE(Selection().empty());
  HoldAt(0, 0);
  EXPECT_EQ(Selection(), (Cells{{0, 0}}));
  EXPECT_TRUE(grid->CellAt(0, 0)->IsSelected());
}

TEST_F(GameGridInputTest, AJumpOfThreeCellsInOneFrameFillsTheGapWithOneClick) {
  PressAndHold(0, 0);
  HoldAt(0, 3);
  EXPECT_EQ(Selection(), (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  // Two clicks, not four: one for the first cell and one for the whole jump. Their pitches follow
  // the number of cells selected before the move, 0 and then 1.
  const std::vector<float> pitches = ClickPitches();
  ASSERT_EQ(pitches.size(), 2U);
  EXPECT_NEAR(pitches[0], 0.7467F, 1e-4);
  EXPECT_NEAR(pitches[1], 0.84F, 1e-4);
}

TEST_F(GameGridInputTest, ADiagonalMoveAddsNothingAndACornerContinuesAlongTheColumn) {
  PressAndHold(0, 0);
  // Cell (1, 1) shares neither row nor column with the last selected cell, so no straight run
  // leads to it and the selection stays as it was.
  HoldAt(1, 1);
  EXPECT_EQ(Selection(), (Cells{{0, 0}}));
  HoldAt(0, 2);
  HoldAt(2, 2);
  EXPECT_EQ(Selection(), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
  // The links of a corner: right bars along the row, then bottom bars down the column.
  auto* corner = dynamic_cast<GameCell*>(grid->CellAt(0, 2));
  EXPECT_EQ(corner->ActiveConnections(), GameCellBase::LEFT | GameCellBase::BOTTOM);
  EXPECT_TRUE(corner->BottomConnection()->gameObject().ActiveSelf());
  EXPECT_FALSE(corner->RightConnection()->gameObject().ActiveSelf());
  // The bar between two cells of a row belongs to the left one, so (0, 1) shows it and not the
  // corner.
  EXPECT_TRUE(dynamic_cast<GameCell*>(grid->CellAt(0, 1))->RightConnection()->gameObject().ActiveSelf());
}

TEST_F(GameGridInputTest, WalkingBackDropsTheCellsAfterTheOneEntered) {
  PressAndHold(0, 0);
  HoldAt(0, 3);
  HoldAt(2, 3);
  ASSERT_EQ(Selection().size(), 6U);
  // Cell (0, 2) is the third of the six selected, so the three after it are dropped. The click
  // sounds at the pitch for two cells before it, as when it was first taken, not for the six
  // selected at the time.
  HoldAt(0, 2);
  EXPECT_EQ(Selection(), (Cells{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_FALSE(grid->CellAt(0, 3)->IsSelected());
  EXPECT_EQ(grid->CellAt(0, 3)->ActiveConnections(), GameCellBase::NONE);
  EXPECT_NEAR(ClickPitches().back(), 0.9333F, 1e-4);
  const std::size_t clicks = ClickPitches().size();
  HoldAt(0, 2);
  EXPECT_EQ(Selection().size(), 3U);
  EXPECT_EQ(ClickPitches().size(), clicks);
}

TEST_F(GameGridInputTest, ARunStopsBeforeAFoundCell) {
  DragCells({{2, 0}, {2, 2}});
  ASSERT_TRUE(grid->CellAt(2, 0)->IsFound());
  PressAndHold(0, 0);
  // The run goes down column 0 and meets the found "dog" at (2, 0). It ends at (1, 0) and does not
  // go on to (3, 0) behind the found cell.
  HoldAt(3, 0);
  EXPECT_EQ(Selection(), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(GameGridInputTest, TheReleaseFrameDoesNoHitTest) {
  PressAndHold(0, 0);
  HoldAt(0, 1);
  // The pointer jumps to the last letter of "cat" in the release frame itself. That cell is not
  // taken, so only two letters are submitted and no word is found.
  engine::ScriptedInput::Release(At(0, 2));
  scenario.Step();
  EXPECT_TRUE(grid->GetFoundWords().empty());
  EXPECT_TRUE(Selection().empty());
  EXPECT_FALSE(grid->CellAt(0, 2)->IsSelected());
}

TEST_F(GameGridInputTest, ClickPitchesClimbByTheIntervalTable) {
  const std::array<float, 21>& table = GameGrid::PITCH_FACTOR();
  EXPECT_NEAR(table[6], 2.0F, 1e-5);
  EXPECT_NEAR(table[13], 4.0F, 1e-5);
  EXPECT_NEAR(table[20], 8.0F, 1e-5);
  // Selection lengths 0..3 before a move, as heard.
  PressAndHold(0, 0);
  HoldAt(0, 1);
  HoldAt(0, 2);
  HoldAt(0, 3);
  const std::vector<float> pitches = ClickPitches();
  ASSERT_EQ(pitches.size(), 4U);
  const std::array<float, 4> expected{0.7467F, 0.84F, 0.9333F, 1.05F};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(pitches[i], expected[i], 1e-4) << "length " << i;
  }
  HoldAt(3, 3);
  // Four cells are selected before the jump, so entry 4 of the table counts, scaled by 0.7 and
  // capped at 2, however many cells the jump adds.
  EXPECT_NEAR(ClickPitches().back(), std::min(2.0F, table[4] * 0.7F), 1e-4);
}

TEST_F(GameGridInputTest, PausingWhileCellsAreSelectedSubmitsThem) {
  PressAndHold(0, 0);
  HoldAt(0, 2);
  // A pause ends the drag like a release: the three cells are checked as a word instead of staying
  // selected.
  scenario.Pause(true);
  EXPECT_EQ(grid->GetFoundWords(), std::vector<std::string>{"cat"});
  EXPECT_TRUE(Selection().empty());
}

TEST_F(GameGridInputTest, AHintClickInTheReleaseFrameSubmitsItsWordOnce) {
  engine::Button& hint = engine::Widgets::CreateButton(*engine::GameObject::Find("Canvas"), "Hint", "hint");
  hint.rectTransform().Place({0.5F, 0}, {0, 120}, {200, 120});
  int found = 0;
  auto subscription = grid->WordFoundEvent().Subscribe([&](const std::vector<GameCellBase*>&) { ++found; });
  hint.OnClick().Subscribe(hint, [this] { grid->SelectWord(FixtureLevel().words[3]); });
  // The layout has to be rebuilt before the button's position is read, or the press might miss it.
  engine::LayoutUtility::ForceRebuildLayoutImmediate();
  engine::ScriptedInput::Press(hint.rectTransform().Position());
  scenario.Step();
  // The click selects the word in the same frame in which the grid sees the release; the word must
  // still be reported once.
  engine::ScriptedInput::Release(hint.rectTransform().Position());
  scenario.Step();
  EXPECT_EQ(found, 1);
  EXPECT_EQ(grid->GetFoundWords(), std::vector<std::string>{"dog"});
  EXPECT_TRUE(grid->CellAt(2, 1)->IsFound());
}

TEST_F(GameGridInputTest, APressWhileTouchesAreLockedStartsTheDragOnceTheyUnlock) {
  TouchBlocker::RequestDisable(-1);  // a screen shows in this frame
  engine::ScriptedInput::Press(At(1, 0));
  scenario.Step();
  EXPECT_TRUE(Selection().empty());
  // No second press is scripted: the first one is still held.
  HoldAt(1, 0);
  HoldAt(1, 2);
  EXPECT_EQ(Selection(), (Cells{{1, 0}, {1, 1}, {1, 2}})) << "the held press counts once touches unlock";
  engine::ScriptedInput::Release(At(1, 2));
  scenario.Step();
  EXPECT_EQ(grid->GetFoundWords(), std::vector<std::string>{"pop"});

  TouchBlocker::RequestDisable(-1);
  engine::ScriptedInput::Press(At(0, 0));
  scenario.Step();
  engine::ScriptedInput::Release(At(0, 0));
  scenario.Step();
  HoldAt(0, 1);
  EXPECT_TRUE(Selection().empty()) << "a press released while locked is gone";
}

TEST_F(GameGridInputTest, TheBoardIsLaidOutAgainWhenTheSafeAreaOrTheScreenChanges) {
  auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
  const engine::Vector2 before = layout->CellSize();
  engine::RectTransform& board = engine::RectTransform::Of(grid->gameObject());
  board.SetSize({400, 400});
  scenario.Step();
  EXPECT_EQ(layout->CellSize(), before) << "a board only lays itself out on a change of the screen";

  engine::DeviceScreen::SetSafeArea({0, 0, 1000, 1700});
  scenario.Step();
  EXPECT_EQ(layout->CellSize(), (engine::Vector2{92.5F, 92.5F})) << "(400 - 3 gaps of 10) / 4";
  // The board grows after the first new layout, so it takes a second pass to notice it: (600 - 30)
  // / 4 = 142.5.
  board.SetSize({600, 600});
  scenario.RunFor(0.2);
  EXPECT_EQ(layout->CellSize(), (engine::Vector2{142.5F, 142.5F})) << "and once more 0.1 s later";

  board.SetSize({300, 300});
  engine::Screen::SetSize(700, 1200);
  scenario.Step();
  EXPECT_EQ(layout->CellSize(), (engine::Vector2{67.5F, 67.5F}));
}

}  // namespace
}  // namespace gametest
