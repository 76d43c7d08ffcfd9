// The word check on release, the restore of a saved level and the refusal of broken level records.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Log.h"
#include "engine/Palette.h"
#include "game/GameGridExtentions.h"

namespace gametest {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The board is not populated in a SetUp, because the refusal test needs a grid that has not been
// built yet.
class GameGridWordCheckTest : public BoardFixture {};

TEST_F(GameGridWordCheckTest, EachReleaseGetsTheOutcomeOfItsWord) {
  Populate();
  std::vector<std::string> foundEvents;
  std::vector<std::string> extraWords;
  std::size_t coins = 0;
  auto s1 = grid->WordFoundEvent().Subscribe([&](const std::vector<GameCellBase*>& cells) {
    foundEvents.push_back(GameGridExtentions::ToText(cells));
  });
  auto s2 = grid->FoundAccidentallyAppearedWordEvent().Subscribe(
      [&](const std::string& w) { extraWords.push_back(w); });
  auto s3 = grid->OnExtraCoinsReceiveEvent().Subscribe(
      [&](const std::vector<engine::Vector2>& p) { coins += p.size(); });

  struct Step {
    const char* what;
    Cells cells;
    bool found;
    const char* message;  // a fragment of the message shown, or "" for none
    std::size_t coins;
    const char* sound;  // a clip that must be heard, or ""
  };
  // The steps share one board and build on each other, so their order matters. "pop" over the
  // first three cells of "pops" has the right letters on the wrong cells. "god" pays one coin per
  // cell, 3, and nothing when repeated. An unknown word stays without a message at first and gets
  // one when repeated.
  const std::vector<Step> steps{
      {"two letters", {{0, 0}, {0, 1}}, false, "", 0, ""},
      {"a level word on its cells", {{0, 0}, {0, 2}}, true, "", 0, "word_found"},
      {"a palindrome reversed on its cells", {{1, 2}, {1, 0}}, true, "", 0, "word_found"},
      {"a level word on other cells", {{0, 3}, {2, 3}}, false, "POP", 0, "wrong_word"},
      {"an extra dictionary word", {{2, 2}, {2, 0}}, false, "", 3, "coin"},
      {"the extra word again", {{2, 2}, {2, 0}}, false, "GOD", 0, ""},
      {"an unknown word", {{2, 1}, {2, 3}}, false, "", 0, ""},
      {"the unknown word again on the same cells", {{2, 1}, {2, 3}}, false, "OGP", 0, ""},
  };
  std::size_t levelWords = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // A message left from the step before would pass for one of this step, so it is hidden first.
    GridMessage::HideInternal(true);
    const std::size_t playsBefore = engine::Audio::SilentPlays().size();
    const std::size_t coinsBefore = coins;
    DragCells(step.cells);
    levelWords += step.found ? 1 : 0;
    EXPECT_EQ(grid->GetFoundWords().size(), levelWords);
    EXPECT_EQ(foundEvents.size(), levelWords);
    EXPECT_EQ(coins - coinsBefore, step.coins);
    const std::string message = MessageText();
    if (*step.message == '\0') {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(step.message), std::string::npos) << message;
    }
    if (*step.sound != '\0') {
      bool heard = false;
      // The list of plays keeps growing, so the search starts at the entries added by this step.
      for (std::size_t i = playsBefore; i < engine::Audio::SilentPlays().size(); ++i) {
        heard = heard || engine::Audio::SilentPlays()[i].clip == step.sound;
      }
      EXPECT_TRUE(heard);
    }
    EXPECT_TRUE(grid->SelectedCells().empty());
  }
  EXPECT_EQ(foundEvents, (std::vector<std::string>{"cat", "pop"}));
  EXPECT_EQ(extraWords, std::vector<std::string>{"god"});
  // Cells of an extra word go back to normal; found cells keep the colour of their word.
  EXPECT_FALSE(grid->CellAt(2, 0)->IsFound());
  EXPECT_TRUE(grid->CellAt(1, 1)->IsFound());
  // Colours are handed out in the order of finding: the first word has colour 0, the second colour
  // 1, and the index now points to 2. The extra word has used none.
  EXPECT_EQ(grid->CellAt(0, 0)->TileColor(), WordColorFactory::Instance()->Colors()[0]);
  EXPECT_EQ(grid->CellAt(1, 0)->TileColor(), WordColorFactory::Instance()->Colors()[1]);
  EXPECT_EQ(WordColorFactory::Instance()->ColorIndex(), 2);
}

TEST_F(GameGridWordCheckTest, RestoringFoundWordsHintsAndExtraWords) {
  Populate();
  grid->RestoreHints({{3, 3}, {2, 1}});
  EXPECT_TRUE(grid->CellAt(3, 3)->IsHinted());
  grid->RestoreAccidentallyAppearedWords({"god"});
  // "nothing" is not in the level and is passed over without stopping "pop" after it. The colour
  // index still ends at 3, the length of the list, though only two of its words are on the board.
  grid->RestoreFoundWords({"cat", "nothing", "pop"});
  EXPECT_FALSE(grid->IsSolved());
  EXPECT_EQ(WordColorFactory::Instance()->ColorIndex(), 3);
  EXPECT_TRUE(grid->CellAt(0, 1)->IsFound());
  // The links of a restored word are drawn a link at a time.
  EXPECT_EQ(grid->CellAt(0, 0)->ActiveConnections(), GameCellBase::NONE);
  scenario.RunFor(1.0);
  EXPECT_EQ(grid->CellAt(0, 1)->ActiveConnections(), GameCellBase::LEFT | GameCellBase::RIGHT);
  // "god" was restored as already seen, so it gets the message of a repeated word.
  DragCells({{2, 2}, {2, 0}});
  EXPECT_NE(MessageText().find("GOD"), std::string::npos);
  EXPECT_EQ(grid->GetHintedPositions().size(), 2U);
  // The two hints lie on "pops" and "dog", so they last until these words are found. Both restores
  // add up to a solved level.
  grid->RestoreFoundWords({"pops", "dog", "sun"});
  EXPECT_TRUE(grid->IsSolved());
  EXPECT_TRUE(grid->GetHintedPositions().empty());
}

TEST_F(GameGridWordCheckTest, AFoundHintedCellLosesItsHint) {
  Populate();
  grid->RestoreHints({{0, 1}});
  DragCells({{0, 0}, {0, 2}});
  EXPECT_TRUE(grid->CellAt(0, 1)->IsFound());
  EXPECT_FALSE(grid->CellAt(0, 1)->IsHinted());
  EXPECT_TRUE(grid->GetHintedPositions().empty());
}

TEST_F(GameGridWordCheckTest, ACellLooksItsStateAndAHintedOneReturnsToItsHintLook) {
  Populate();
  GameCellBase* plain = grid->CellAt(1, 1);
  GameCellBase* hinted = grid->CellAt(1, 0);
  const engine::Color rest = plain->TileColor();
  const engine::Color restLetter = plain->LetterColor();
  grid->RestoreHints({{1, 0}});
  const engine::Color hintLook = hinted->TileColor();
  EXPECT_NE(hintLook, rest);

  PressAndHold(1, 0);
  // Two cells of "pop" are too few for a word, so the release below drops the selection.
  HoldAt(1, 1);
  // Taken before any word is found. The dropped selection does not use the colour up, so "pop" is
  // still found in it further down.
  const engine::Color word = WordColorFactory::Instance()->GetColor();
  for (GameCellBase* cell : {plain, hinted}) {
    EXPECT_EQ(cell->TileColor(), word) << "selected";
    EXPECT_EQ(cell->LetterColor(), engine::palette::kLetterOnColor) << "selected";
  }
  engine::ScriptedInput::Release(At(1, 1));
  scenario.Step(2);
  EXPECT_FALSE(hinted->IsSelected());
  EXPECT_EQ(hinted->TileColor(), hintLook) << "released without a word: the hint look again";
  EXPECT_EQ(plain->TileColor(), rest);
  EXPECT_EQ(plain->LetterColor(), restLetter);

  DragCells({{1, 0}, {1, 2}});
  EXPECT_TRUE(hinted->IsFound());
  EXPECT_EQ(hinted->TileColor(), word) << "found";
  // Another current colour must not repaint a cell that is already found.
  WordColorFactory::Instance()->SetColorIndex(3);
  EXPECT_EQ(hinted->TileColor(), word) << "a found cell never shows the hint look again";
}

TEST_F(GameGridWordCheckTest, BrokenLevelRecordsAreRefusedBeforeTheBoardIsBuilt) {
  LevelData outside = FixtureLevel();
  // Each record is broken in one way: a cell at 4 on a board that runs from 0 to 3, a word with
  // one cell too few, no words, a cell used by both "cat" and "pop", and a board of size 0.
  outside.words[0].letters[2].position = {0, 4};
  LevelData shortWord = FixtureLevel();
  shortWord.words[1].letters.pop_back();
  LevelData empty(4, {}, std::nullopt);
  LevelData shared = FixtureLevel();
  shared.words[1].letters[0].position = {0, 0};
  LevelData noBoard = FixtureLevel();
  noBoard.gridDimen = 0;
  for (const LevelData* level : {&outside, &shortWord, &empty, &shared, &noBoard}) {
    // A new capture in each round, so the message has to come from this level.
    engine::LogCapture log;
    EXPECT_FALSE(grid->PopulateGrid(*level, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameGrid refused the level"));
    EXPECT_EQ(grid->gameObject().ChildCount(), 0U);
    EXPECT_EQ(grid->CellAt(0, 0), nullptr);
  }
}

TEST_F(GameGridWordCheckTest, SolveGameFindsEveryWordInLevelOrder) {
  Populate();
  std::vector<std::string> found;
  auto s = grid->WordFoundEvent().Subscribe(
      [&](const std::vector<GameCellBase*>& cells) { found.push_back(GameGridExtentions::ToText(cells)); });
  // Each word is reported by its own event, as if it had been dragged.
  grid->SolveGame();
  EXPECT_TRUE(grid->IsSolved());
  EXPECT_EQ(found, (std::vector<std::string>{"cat", "pop", "pops", "dog", "sun"}));
}

}  // namespace
}  // namespace gametest
