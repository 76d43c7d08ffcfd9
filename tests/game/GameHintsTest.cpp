// The letter and word hints of the game screen: what they open, what they cost and their cooldowns.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "lang/TextCase.h"

namespace gametest {
namespace {

// Presses the two hints by calling the dialog's click handlers and checks each press in up to four
// places: the grid's hinted cells, the list's masks, the remaining stock and the saved level
// state. Stock is set before the level is shown, and frames are stepped after a press so that its
// effects and cooldown can run. Regular, daily and calendar games are compared because the game
// state decides which hints are offered and how long they cool down.
class GameHintsTest : public GameScreenFixture {
 protected:
  std::vector<LetterPosition> Hinted() const { return grid->GetHintedPositions(); }
  // The letter hint, then one frame for a 0 s cooldown to end.
  void LetterHint() {
    dialog->OnLetterBonusClicked();
    scenario.Step(2);
  }
};

TEST_F(GameHintsTest, LetterHintsOpenAWordFromItsFirstLetterAndTheLastOneFindsIt) {
  DataManager::SetLetterBonusAmount(10);
  ShowLevel(GameState::Regular, SecondPack());
  LetterHint();
  ASSERT_EQ(Hinted().size(), 1U);
  const LevelWord* target = grid->WordToHint();
  ASSERT_NE(target, nullptr);
  // Copied while the word is still the hint target, because the last press finds it and the checks
  // below still need its letters and text.
  const LevelWord word = *target;
  // Starts at 2 because one cell is already open, and stops one letter short: for a 4-letter word
  // it presses for 2 and 3, leaving the fourth letter to the final hint.
  for (std::size_t opened = 2; opened < word.Letters().size(); ++opened) {
    LetterHint();
    ASSERT_EQ(Hinted().size(), opened);
  }
  for (std::size_t i = 0; i + 1 < word.Letters().size(); ++i) {
    const LetterPosition p = word.Letters()[i].position;
    EXPECT_TRUE(grid->CellAt(p.x, p.y)->IsHinted()) << i;
  }
  const std::string upper = lang::TextCase::ToUpper(word.Word());
  for (const MaskableWord& entry : list->MaskableWords()) {
    if (entry.text == upper) {
      EXPECT_EQ(entry.mask.substr(0, word.Letters().size() - 1), upper.substr(0, word.Letters().size() - 1));
    }
  }
  const std::optional<LevelState> midway = Saved(SecondPack());
  ASSERT_TRUE(midway);
  EXPECT_EQ(midway->hintedPositions.size(), word.Letters().size() - 1);
  EXPECT_TRUE(grid->GetFoundWords().empty());

  LetterHint();
  EXPECT_EQ(grid->GetFoundWords(), std::vector<std::string>{word.Word()});
  // The finishing press costs one like the others, so a 4-letter word leaves 10 - 4 = 6.
  EXPECT_EQ(DataManager::LetterBonusAmount(), 10 - static_cast<int>(word.Letters().size()));
  EXPECT_EQ(Saved(SecondPack())->levelWords, std::vector<std::string>{word.Word()});
}

TEST_F(GameHintsTest, AHintWithoutStockChangesNothing) {
  DataManager::SetLetterBonusAmount(0);
  DataManager::SetWordBonusAmount(0);
  ShowLevel(GameState::Regular, SecondPack());
  const std::string masks = engine::ToJsonText(list->MaskableWords().front());
  dialog->OnLetterBonusClicked();
  dialog->OnWordBonusClicked();
  scenario.Step(2);
  EXPECT_TRUE(Hinted().empty());
  EXPECT_EQ(engine::ToJsonText(list->MaskableWords().front()), masks);
  EXPECT_EQ(DataManager::LetterBonusAmount(), 0);
  EXPECT_EQ(DataManager::WordBonusAmount(), 0);
  EXPECT_FALSE(Saved(SecondPack()));
}

TEST_F(GameHintsTest, TheDailyGameHidesTheWordHintAndCoolsTheLetterHintDown) {
  DataManager::SetLetterBonusAmount(5);
  DataManager::SetWordBonusAmount(5);
  ShowLevel(GameState::Daily, SecondPack());
  EXPECT_FALSE(bonuses->WordHintClickable());
  // Calls the handler past the unclickable button: the handler itself must refuse and leave the
  // stock at 5.
  dialog->OnWordBonusClicked();
  EXPECT_EQ(DataManager::WordBonusAmount(), 5);

  LetterHint();
  EXPECT_EQ(Hinted().size(), 1U);
  EXPECT_FALSE(bonuses->LetterHintClickable());
  // After 19 s the press is still refused, and 1.2 s more passes the end of the cooldown. The
  // refused press must not restart the wait.
  scenario.RunFor(19);
  LetterHint();
  EXPECT_EQ(Hinted().size(), 1U);
  scenario.RunFor(1.2);
  EXPECT_TRUE(bonuses->LetterHintClickable());
  LetterHint();
  EXPECT_EQ(Hinted().size(), 2U);
  EXPECT_FALSE(Saved(SecondPack()));

  ShowLevel(GameState::Calendar, SecondPack());
  EXPECT_FALSE(bonuses->WordHintClickable());
  ShowLevel(GameState::Regular, SecondPack());
  EXPECT_TRUE(bonuses->WordHintClickable());
}

TEST_F(GameHintsTest, TheWordHintShowsAWholeWordInTheListOnly) {
  DataManager::SetWordBonusAmount(1);
  ShowLevel(GameState::Regular, SecondPack());
  const auto open = [this] {
    const std::vector<MaskableWord> masks = list->MaskableWords();
    return std::count_if(masks.begin(), masks.end(),
                         [](const MaskableWord& w) { return w.IsFullyUnmasked(); });
  };
  // Compared as a difference, so words already unmasked on show do not matter.
  const auto before = open();
  dialog->OnWordBonusClicked();
  scenario.Step(2);
  EXPECT_EQ(open(), before + 1);
  EXPECT_TRUE(grid->GetFoundWords().empty());
  EXPECT_EQ(DataManager::WordBonusAmount(), 0);
  EXPECT_TRUE(Saved(SecondPack()));
}

}  // namespace
}  // namespace gametest
