// Tests of the fixed first level that teaches the game.
#include "GameLogic/TutorialLevelComposer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ComposeFixture.h"

namespace {

// Checks the fixed three-by-three level: its localised words and their cells, the statistics it
// records, and the error for a translation of the wrong length. The composer takes an optional
// pack id, and without one it records the tutorial's own game instead of a pack level. Tests that
// replace the terms file start a new run before composing, while a change of language alone takes
// effect at the next call.
class TutorialLevelComposerTest : public composetest::ComposeFixture {
 protected:
  // Gives the cells of each word as column and line pairs in letter order, so a comparison covers
  // the direction of a path as well as its shape.
  static std::vector<std::vector<std::pair<int, int>>> Cells(const LevelData& level) {
    std::vector<std::vector<std::pair<int, int>>> cells;
    for (const LevelWord& word : level.Words()) {
      cells.emplace_back();
      for (const Letter& letter : word.Letters()) {
        cells.back().emplace_back(letter.Position().X(), letter.Position().Y());
      }
    }
    return cells;
  }
};

TEST_F(TutorialLevelComposerTest, ThreeLocalisedWordsFillTheThreeByThreeBoard) {
  const LevelData level = TutorialLevelComposer::ComposeLevelData(std::nullopt);
  EXPECT_EQ(level.GridDimen(), 3);
  ASSERT_EQ(level.Words().size(), 3u);
  EXPECT_EQ(level.Words()[0].Word(), "дом");
  EXPECT_EQ(level.Words()[1].Word(), "кот");
  EXPECT_EQ(level.Words()[2].Word(), "сад");
  EXPECT_EQ(level.Words()[0].Letters()[0].Char(), u'д');
  // The first word runs through the corner (0, 0), the second from the centre (1, 1) to (0, 2),
  // and the third takes the whole of column 2. Together they use each of the nine cells once.
  EXPECT_EQ(Cells(level), (std::vector<std::vector<std::pair<int, int>>>{
                              {{0, 1}, {0, 0}, {1, 0}}, {{1, 1}, {1, 2}, {0, 2}}, {{2, 0}, {2, 1}, {2, 2}}}))
      << "the first word bends at the corner";
  EXPECT_FALSE(level.PackWord().has_value());

  UseLanguage("en");
  EXPECT_EQ(TutorialLevelComposer::ComposeLevelData(std::nullopt).Words()[2].Word(), "sun");
  UseLanguage("pt-BR");
  EXPECT_EQ(TutorialLevelComposer::ComposeLevelData(std::nullopt).Words()[2].Word(), "céu")
      << "three letters, four bytes";
}

TEST_F(TutorialLevelComposerTest, TheStatisticsRecordThePackOrTheTutorialGame) {
  const LevelData alone = TutorialLevelComposer::ComposeLevelData(std::nullopt);
  const PlayedLevelData& special = alone.Analytic().GetGameData();
  // Without a pack the game id is this fixed text, whereas the pack case below expects an id of 32
  // characters.
  EXPECT_EQ(special.gameId, "tutorial_game");
  EXPECT_EQ(special.levelManagerId, "tutorial_lm");
  EXPECT_EQ(special.packId, "");
  EXPECT_EQ(special.levelDescriptor, LevelDescriptor(3, {3, 3}, 1, 0));
  EXPECT_EQ(special.wordCount, 3);
  EXPECT_FLOAT_EQ(special.avgWordLength, 3.0f);

  // The progress is stored before composing, because the composer gets only the pack id and the
  // record must show level 2 of it.
  PacksDataManager::SetPackProgress("ru_000004", 2, true);
  const LevelData inPack = TutorialLevelComposer::ComposeLevelData("ru_000004");
  const PlayedLevelData& record = inPack.Analytic().GetGameData();
  EXPECT_EQ(record.packId, "ru_000004");
  EXPECT_EQ(record.levelNumber, 2);
  // The global number is 12 above the number within the pack, so the record has to keep both.
  EXPECT_EQ(record.globalLevel, 14);
  EXPECT_EQ(record.levelManagerId, "tutorial_lm");
  EXPECT_EQ(record.gameId.size(), 32u);
  EXPECT_EQ(inPack.Analytic().LevelWordsCount(), 3);
  // Composing the tutorial level neither sends the event of a generated level nor stores its size
  // among the previously generated ones, even when it is played within a pack.
  EXPECT_TRUE(Sent("level_generated").empty());
  EXPECT_FALSE(Store().HasKey("PreviousGeneratedLevelsDimens"));
}

TEST_F(TutorialLevelComposerTest, TheShippedTermsGiveEveryLanguageItsTutorialLevel) {
  Folder().Write("resources/Localization/terms.csv", Shipped("resources/Localization/terms.csv"));
  NewRun();
  // Goes through the languages the game itself lists, so a newly added one is covered without
  // changing the test. A term that doesn't have three letters would make the composer throw.
  for (const std::string& code : engine::Localization::LanguageCodes()) {
    UseLanguage(code);
    EXPECT_NO_THROW(TutorialLevelComposer::ComposeLevelData(std::nullopt)) << code << ": three letters each";
  }
}

TEST_F(TutorialLevelComposerTest, ATranslationThatIsNotThreeLettersMakesNoLevel) {
  // Only the second Russian word is too long, with five letters for three cells; the English
  // column is valid, so the error must come from the current language.
  Folder().Write("resources/Localization/terms.csv",
                 "Term,ru,en\nTutorial word 1,дом,cat\nTutorial word 2,кошка,dog\nTutorial word 3,сад,sun\n");
  NewRun();
  try {
    TutorialLevelComposer::ComposeLevelData(std::nullopt);
    FAIL() << "a five-letter word on three cells";
  } catch (const std::invalid_argument& e) {
    // The message names the offending word and the number of cells it had to fill, which points
    // straight to the term to correct.
    EXPECT_STREQ(e.what(), "word: >кошка< positions.Count: 3");
  }
}

}  // namespace
