// The level records: word construction, cell and letter comparisons, masks, states and their stored JSON.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameLogic/StableLevelText.h"
#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "levels/LevelWord.h"
#include "levels/MaskableWord.h"
#include "levels/PositionEqualityComparer.h"
#include "levelstate/LevelData.h"
#include "levelstate/LevelState.h"

namespace {

// Checks the value types of a level, from single letters and words up to a complete saved state.
// Letters builds the lists that words are compared with, and SampleState builds the state used by
// the JSON tests. Those write the state to text, read it into a fresh object and compare, so the
// member order and the stored names are part of what is checked.
std::vector<Letter> Letters(const std::u16string& chars, const std::vector<LetterPosition>& cells) {
  std::vector<Letter> letters;
  // One cell is taken per UTF-16 unit, so cells needs at least as many entries as chars; vector
  // indexing does not check this.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    letters.emplace_back(chars[i], cells[i]);
  }
  return letters;
}

TEST(LevelWordTest, PairsEachUtf16UnitWithItsCellInOrder) {
  // The word is six bytes of UTF-8 but three UTF-16 units, and the cell count has to match the
  // units.
  const LevelWord word("кот", std::vector<LetterPosition>{{0, 0}, {0, 1}, {1, 1}});
  ASSERT_EQ(word.Letters().size(), 3u);
  EXPECT_EQ(word.Letters()[0].Char(), u'к');
  EXPECT_EQ(word.Letters()[2].Char(), u'т');
  // A cell is written as {x, y}, so {0, 1} has Y 1.
  EXPECT_EQ(word.Letters()[2].Position().X(), 1);
  EXPECT_EQ(word.Letters()[1].Position().Y(), 1);
  EXPECT_EQ(word.ToString(), "кот к [0, 0], о [0, 1], т [1, 1]");
}

TEST(LevelWordTest, RefusesACellCountThatDiffersFromTheLength) {
  // Caught by hand because the message is checked as well, and EXPECT_THROW would look at the type
  // alone.
  try {
    LevelWord word("кот", std::vector<LetterPosition>{{0, 0}, {0, 1}});
    FAIL() << "a two-cell three-letter word was built";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "word: >кот< positions.Count: 2");
  }
}

TEST(LevelWordTest, SamePositionsSetIgnoresOrderAndCharactersButNotCells) {
  const LevelWord word("abc", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}});
  const auto reversed = Letters(u"xyz", {{0, 2}, {0, 1}, {0, 0}});
  // Two of three cells match here, and the shorter list holds just a part of the word's cells;
  // neither is enough, and a null list gives false.
  const auto shifted = Letters(u"abc", {{0, 0}, {0, 1}, {1, 2}});
  const auto shorter = Letters(u"ab", {{0, 0}, {0, 1}});
  EXPECT_TRUE(word.IsSamePositionsSet(&reversed));
  EXPECT_FALSE(word.IsSamePositionsSet(&shifted));
  EXPECT_FALSE(word.IsSamePositionsSet(&shorter));
  EXPECT_FALSE(word.IsSamePositionsSet(nullptr));
}

TEST(LevelWordTest, LettersEqualsNeedsSameCharacterAndCellAtEveryIndex) {
  const LevelWord one("a", std::vector<LetterPosition>{{2, 3}});
  const auto same = Letters(u"a", {{2, 3}});
  const auto otherChar = Letters(u"b", {{2, 3}});
  EXPECT_TRUE(one.LettersEquals(&same));
  EXPECT_FALSE(one.LettersEquals(&otherChar));
  EXPECT_FALSE(one.LettersEquals(nullptr));

  const LevelWord two("ab", std::vector<LetterPosition>{{0, 0}, {0, 1}});
  // Both letter and cell pairs are present, only swapped. IsSamePositionsSet would accept this
  // list; LettersEquals compares index by index and does not.
  const auto swapped = Letters(u"ba", {{0, 1}, {0, 0}});
  EXPECT_FALSE(two.LettersEquals(&swapped)) << "the same letters in another order";

  const LevelWord empty("", std::vector<LetterPosition>{});
  const std::vector<Letter> none;
  // Empty lists do not count as equal, so a caller cannot use LettersEquals to recognise an empty
  // word.
  EXPECT_FALSE(empty.LettersEquals(&none)) << "two empty lists";
}

TEST(LevelWordTest, WordEqualsIsOrdinal) {
  const LevelWord word("Кот", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}});
  EXPECT_TRUE(word.WordEquals("Кот"));
  EXPECT_FALSE(word.WordEquals("кот"));
  // The overload for a LevelWord compares the text alone: these two words lie on different cells.
  EXPECT_TRUE(word.WordEquals(LevelWord("Кот", std::vector<LetterPosition>{{1, 0}, {1, 1}, {1, 2}})));
}

TEST(PositionEqualityComparerTest, ComparesCellsOnlyAndHashesTheirWrappedSum) {
  const PositionEqualityComparer comparer;
  EXPECT_TRUE(comparer.Equals(Letter(u'a', {1, 2}), Letter(u'b', {1, 2})));
  // The cells {1, 2} and {2, 1} have the same sum, 3, so their hashes collide and Equals has to
  // tell them apart.
  EXPECT_FALSE(comparer.Equals(Letter(u'a', {1, 2}), Letter(u'a', {2, 1})));
  EXPECT_EQ(comparer.GetHashCode(Letter(u'a', {3, 4})), 7);
  // INT_MAX + 1 has to wrap to INT_MIN. Signed overflow is undefined in C++, so a plain int
  // addition would not guarantee this.
  EXPECT_EQ(comparer.GetHashCode(Letter(u'a', {INT_MAX, 1})), INT_MIN);
}

TEST(MaskableWordTest, MasksReadPerCharacter) {
  struct Case {
    const char* mask;
    bool fullyMasked;
    bool fullyUnmasked;
  };
  // An empty mask is both fully masked and fully unmasked, because no character in it contradicts
  // either.
  for (const Case& c : {Case{"___", true, false}, Case{"к_т", false, false}, Case{"кот", false, true},
                        Case{"", true, true}}) {
    const MaskableWord word("кот", c.mask);
    EXPECT_EQ(word.IsFullyMasked(), c.fullyMasked) << c.mask;
    EXPECT_EQ(word.IsFullyUnmasked(), c.fullyUnmasked) << c.mask;
  }
  const MaskableWord partly("кот", "к_т");
  EXPECT_FALSE(partly.IsMasked(0));
  // Counted in bytes, index 1 would fall inside the two-byte "к" and the underscore would be
  // missed.
  EXPECT_TRUE(partly.IsMasked(1)) << "the index counts letters, not UTF-8 bytes";
  EXPECT_FALSE(partly.IsMasked(2));
}

TEST(LevelDataTest, TextFormListsSideAndWords) {
  const LevelData level(2,
                        {LevelWord("ab", std::vector<LetterPosition>{{0, 0}, {0, 1}}),
                         LevelWord("cd", std::vector<LetterPosition>{{1, 0}, {1, 1}})},
                        std::nullopt);
  EXPECT_EQ(level.ToString(), "2 ab a [0, 0], b [0, 1], cd c [1, 0], d [1, 1]");
  EXPECT_FALSE(level.PackWord().has_value());
}

LevelState SampleState() {
  std::vector<LevelWord> words{LevelWord("кот", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}}),
                               LevelWord("ум", std::vector<LetterPosition>{{1, 0}, {1, 1}})};
  LevelData level(
      3, std::move(words), std::nullopt,
      PlayedLevelAnalyst("ru_000003", 4, 12, "lm3", "", LevelDescriptor(3, {2, 3}, 1, 0), {"кот", "ум"}));
  // Gives the collector counters other than zero, so that a round trip losing them is noticed. It
  // must happen before the level is moved into the state.
  level.Analytic().InputMistake("тко");
  return LevelState(std::move(level), {"кот"}, {{1, 1}}, {"ток", "кто"}, {MaskableWord("ум", "у_")});
}

TEST(LevelStateTest, StoresItsMembersInDeclaredOrderAndReadsThemBackByteForByte) {
  // Compared as text, so reordering, renaming or adding a stored member breaks the test. Letters
  // are stored as UTF-16 numbers, with 1082 for "к", and avgWordLength is (3 + 2) / 2 = 2.5. The
  // mistake is counted in the collector while gameData still holds 0.
  const std::string golden =
      R"({"levelData":{"gridDimen":3,"words":[{"word":"кот","letters":[)"
      R"({"_char":1082,"position":{"x":0,"y":0}},{"_char":1086,"position":{"x":0,"y":1}},)"
      R"({"_char":1090,"position":{"x":0,"y":2}}]},{"word":"ум","letters":[)"
      R"({"_char":1091,"position":{"x":1,"y":0}},{"_char":1084,"position":{"x":1,"y":1}}]}],)"
      R"("packWord":null,"analytic":{"acceptedWordsCount":0,"acceptedWordsInputTime":0,)"
      R"("alreadyFilledAcceptedWords":0,"currentMistakeStrike":1,"gameData":{"packId":"ru_000003",)"
      R"("acceptedWordsInputTime":0,"acceptedWordsCount":0,"gameId":"<game id>","avgWordLength":2.5,)"
      R"("levelTime":0,"maxMistakeStrike":0,"alreadyFilledAcceptedWords":0,"levelWordsInputTime":0,)"
      R"("mistakesAmount":0,"wordCount":2,"isWasActionTimeReset":false,"levelWords":[],"globalLevel":12,)"
      R"("levelNumber":4,"tries":0,"levelDescriptor":{"boardDimen":3,)"
      R"("wordSizeLimits":{"maxWordSize":3,"minWordSize":2},"difficultyGradation":1,"wordListSeedSalt":0},)"
      R"("levelManagerId":"lm3","packWord":""},"isWasActionTimeReset":false,"lastActionTime":"<ticks>",)"
      R"("levelTime":0,"levelWordInWrongPosition":[],"levelWordsInputTime":0,"maxMistakeStrike":1,)"
      R"("mistakesAmount":1,"levelWords":["кот","ум"]}},)"
      R"("levelWords":["кот"],"accidentallyAppearedWords":["ток","кто"],)"
      R"("hintedPositions":[{"x":1,"y":1}],"smallWordsList":[{"text":"ум","mask":"у_"}]})";
  const LevelState state = SampleState();
  // Sorting would put "кто" first, so this order shows that the words are kept as given.
  EXPECT_EQ(state.accidentallyAppearedWords, (std::vector<std::string>{"ток", "кто"}))
      << "the set's enumeration order is kept";
  // StableText puts fixed text where the game id and the tick count stand, so the comparison does
  // not depend on their values.
  EXPECT_EQ(leveltest::StableText(state), golden);

  // The unaltered text is used for the round trip, so the real game id and time have to survive as
  // well.
  const std::string text = engine::ToJsonText(state);
  LevelState read;
  engine::LogCapture capture;
  // An ASSERT, because the checks below index into the words that were read.
  ASSERT_TRUE(engine::FromJsonText(text, read));
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(engine::ToJsonText(read), text);
  EXPECT_EQ(read.levelData.GridDimen(), 3);
  ASSERT_EQ(read.levelData.Words().size(), 2u);
  EXPECT_EQ(read.levelData.Words()[1].Letters()[1].Char(), u'м');
  EXPECT_EQ(read.levelData.Words()[0].Letters()[2].Position().Y(), 2);
  EXPECT_EQ(read.levelData.Analytic().GetGameData().gameId, state.levelData.Analytic().GetGameData().gameId);
  // Build carries the collector's counters into the game data, which was stored with 0 mistakes;
  // without this call the next check would not see the 1.
  read.levelData.Analytic().Build();
  EXPECT_EQ(read.levelData.Analytic().GetGameData().mistakesAmount, 1) << "the counters come back";
}

TEST(LevelStateTest, AStateStoredWithoutTheCollectorStillReads) {
  LevelState written = SampleState();
  nlohmann::ordered_json json = engine::ToJson(written);
  // Removes the whole collector from the text, as in a state saved without one. Reading must
  // succeed without a log line and still restore the board and the found words.
  json["levelData"].erase("analytic");
  LevelState read;
  engine::LogCapture capture;
  ASSERT_TRUE(engine::FromJsonText(json.dump(), read));
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_TRUE(read.levelData.SameBoard(written.levelData));
  EXPECT_EQ(read.levelWords, written.levelWords);
  EXPECT_EQ(read.levelData.Analytic().GetGameData().gameId, "")
      << "an empty collector, for the screen to replace";
}

TEST(LevelStateTest, APackWordRoundTripsAndDiffersFromAnAbsentOne) {
  LevelState state = SampleState();
  // An absent pack word is stored as null, so an empty one has to come back as a present but empty
  // string and not as nullopt.
  state.levelData.packWord = "";
  LevelState read;
  ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(state), read));
  EXPECT_EQ(read.levelData.PackWord(), std::optional<std::string>(""));

  state.levelData.packWord = "слово";
  // Reads into the same object again, so the new pack word has to replace the empty one from the
  // first read.
  ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(state), read));
  EXPECT_EQ(read.levelData.PackWord(), std::optional<std::string>("слово"));
}

}  // namespace
