// The calendar level's candy flower: where it lands, what a word through it counts and when, and a reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameScreenFixture.h"
#include "engine/GameObject.h"
#include "game/CalendarDialog.h"
#include "game/FlowerController.h"

namespace gametest {
namespace {

// Plays a calendar level on the game screen and follows the one flower on its grid. The
// constructor selects a past day and stores four candies for it, then ShowDay shows the level and
// fetches the controller. No test assumes where the flower lands: FlowerCells finds its cell,
// WordThrough turns the cell into a fixture word, and dragging that word collects the flower. The
// results are read from the counter's text and from the day's stored count, which change only when
// the flight ends.
class FlowerControllerTest : public GameScreenFixture {
 protected:
  FlowerControllerTest() {
    CalendarDialog::SetSelectedCalendarDate(day);
    DataManager::SetDailyCandiesCount(day, 4);
  }
  // Shows the day's level and waits the second after which the flower comes.
  void ShowDay() {
    ShowLevel(GameState::Calendar, SecondPack());
    scenario.RunFor(1);
    // The component is not yet on the dialog right after a show, so the lookup has to follow the
    // wait.
    flower = dialog->gameObject().GetComponent<FlowerController>();
    ASSERT_NE(flower, nullptr);
  }
  // The cells holding a flower.
  std::vector<GameCellBase*> FlowerCells() const {
    std::vector<GameCellBase*> cells;
    for (int x = 0; x < grid->GridDimen(); ++x) {
      for (int y = 0; y < grid->GridDimen(); ++y) {
        if (flower->ItemOn(*grid->CellAt(x, y)) != nullptr) {
          cells.push_back(grid->CellAt(x, y));
        }
      }
    }
    return cells;
  }
  // The cells of fixture word `word`: the straight run between its two ends.
  std::vector<const GameCellBase*> CellsOf(std::size_t word) const {
    const auto [from, to] = std::pair(FixtureWords()[word].front(), FixtureWords()[word].back());
    // Each difference of comparisons gives a step of -1, 0 or 1. From (2, 2) to (2, 0) the steps
    // are 0 and -1, which yields (2, 2), (2, 1), (2, 0).
    const int dx = (to.first > from.first) - (to.first < from.first);
    const int dy = (to.second > from.second) - (to.second < from.second);
    std::vector<const GameCellBase*> cells;
    // The end test comes after the push so that the last cell is included. It is the only way out
    // of the loop, so a word must run straight along a row, a column or an exact diagonal.
    for (int x = from.first, y = from.second;; x += dx, y += dy) {
      cells.push_back(grid->CellAt(x, y));
      if (x == to.first && y == to.second) {
        return cells;
      }
    }
  }
  bool InWord(const GameCellBase* cell, std::size_t word) const {
    const std::vector<const GameCellBase*> cells = CellsOf(word);
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
  }
  // The index of the fixture word running through `cell`.
  std::size_t WordThrough(const GameCellBase* cell) const {
    for (std::size_t i = 0; i < FixtureWords().size(); ++i) {
      if (InWord(cell, i)) {
        return i;
      }
    }
    // One past the last index means that no word covers the cell. The tests index with the result
    // directly, so they rely on the flower lying on a word.
    return FixtureWords().size();
  }
  std::string Counter() const { return flower->CounterText()->GetText(); }

  // A past day: the candies go to the day played, not to today.
  const lang::DateTime day{2026, 12, 3};
  // Null until ShowDay sets it. A new show removes the component, so the pointer must be fetched
  // again afterwards.
  FlowerController* flower = nullptr;
};

TEST_F(FlowerControllerTest, AWordThroughTheFlowerCountsOneCandyWhenTheFlightEndsAndMovesTheFlower) {
  ShowDay();
  EXPECT_EQ(Counter(), "4");
  EXPECT_EQ(levelNumber->GetText(), "") << "the counter takes the level number's place";
  // In the first round the counter stays at 3 + 1 = 4 during the flight and then becomes 5; the
  // third round goes from 6 to 7.
  for (int collected = 1; collected <= 3; ++collected) {
    SCOPED_TRACE(collected);
    const std::vector<GameCellBase*> before = FlowerCells();
    ASSERT_EQ(before.size(), 1U);
    EXPECT_EQ(before.front()->gameObject().Children().front(), flower->ItemOn(*before.front()))
        << "the flower is drawn under the cell's letter";
    const std::size_t word = WordThrough(before.front());
    DragCells(FixtureWords()[word]);
    const std::vector<GameCellBase*> after = FlowerCells();
    ASSERT_EQ(after.size(), 1U) << "the next flower comes at once";
    EXPECT_FALSE(after.front()->IsFound());
    EXPECT_FALSE(InWord(after.front(), word));
    EXPECT_EQ(Counter(), std::to_string(3 + collected)) << "not before the flight ends";
    EXPECT_NE(engine::GameObject::Find("Screen/Game/fromContainer"), nullptr);
    // The two waits enclose the end of the flight: nothing is stored after 0.8 seconds, and the
    // candy is there by 0.95.
    scenario.RunFor(0.8);
    EXPECT_EQ(DataManager::GetDailyCandiesCount(day), 3 + collected);
    scenario.RunFor(0.15);
    EXPECT_EQ(DataManager::GetDailyCandiesCount(day), 4 + collected);
    EXPECT_EQ(Counter(), std::to_string(4 + collected));
    EXPECT_EQ(engine::GameObject::Find("Screen/Game/fromContainer"), nullptr);
  }
}

TEST_F(FlowerControllerTest, TheLastWordThroughTheFlowerStillCountsAndPlacesNoFlower) {
  ShowDay();
  const std::size_t flowerWord = WordThrough(FlowerCells().front());
  for (std::size_t i = 0; i < FixtureWords().size(); ++i) {
    if (i != flowerWord) {
      DragCells(FixtureWords()[i]);
    }
  }
  // Lets any flight still under way finish, so that the count read next is a steady base and the
  // last word adds exactly one to it.
  scenario.RunFor(1);
  const int candies = DataManager::GetDailyCandiesCount(day);
  ASSERT_EQ(FlowerCells().size(), 1U);
  DragCells(FixtureWords()[WordThrough(FlowerCells().front())]);
  EXPECT_TRUE(FlowerCells().empty()) << "no unfound cell is left";
  scenario.RunFor(0.95);
  EXPECT_EQ(DataManager::GetDailyCandiesCount(day), candies + 1);
}

TEST_F(FlowerControllerTest, ANewShowLandsAFlightAtOnceAndTakesTheFlowerAndCounterAway) {
  ShowDay();
  DragCells(FixtureWords()[WordThrough(FlowerCells().front())]);
  // Taken before the new show as a handle, which can be tested once its text is gone.
  const engine::Handle<engine::Text> counter = flower->CounterText();
  ShowLevel(GameState::Calendar, SecondPack());
  EXPECT_EQ(DataManager::GetDailyCandiesCount(day), 5) << "the flight under way finished at once";
  EXPECT_EQ(engine::GameObject::Find("Screen/Game/fromContainer"), nullptr);
  EXPECT_EQ(dialog->gameObject().GetComponent<FlowerController>(), nullptr);
  EXPECT_FALSE(counter) << "the counter went with the flower";
  scenario.RunFor(1);
  flower = dialog->gameObject().GetComponent<FlowerController>();
  ASSERT_NE(flower, nullptr) << "a resumed day gets a fresh flower";
  EXPECT_EQ(FlowerCells().size(), 1U);
  EXPECT_EQ(Counter(), "5");
}

}  // namespace
}  // namespace gametest
