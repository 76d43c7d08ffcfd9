// The composed levels of a fixed player on a tiny dictionary, pinned byte for byte: the seeds, the board
// generator, the words fabric and the level's stored form (with its statistics collector, whose game id and
// clock differ per play) must give these texts on every machine.
#include <gtest/gtest.h>

#include <string>

#include "ComposeFixture.h"
#include "GameLogic/LevelComposer.h"
#include "GameLogic/StableLevelText.h"
#include "lang/Utf.h"

namespace {

// The synthetic words spelt in the Russian alphabet, letter for letter, as the language's word files must be.
std::string Cyrillic(const std::string& latin) {
  // Holds 26 letters, one for each of a to z, so 'a' becomes а, 'c' becomes в and 'z' becomes щ.
  // The input must be lowercase Latin, as any other character would index outside the string.
  // UTF-16 is used because each of these letters is a single unit there; in UTF-8 each takes two
  // bytes, and indexing would cut them in half.
  static const std::u16string letters = u"абвгдежзийклмнопрстуфхцчшщ";
  std::u16string word;
  for (char c : latin) {
    word += letters[static_cast<std::size_t>(c - 'a')];
  }
  return lang::Utf::ToUtf8(word);
}

// Loads a small made-up dictionary through the same word file loader that reads text, then
// composes levels and compares their whole stable text. No manager is chosen, so the default lm3
// makes the levels. Any change to the words, their order or their frequencies can alter the pinned
// texts.
class LevelGoldenTest : public composetest::ComposeFixture {
 protected:
  LevelGoldenTest() {
    std::string frequencies;
    std::string gameWords;
    // Counts down by one per word, so no two words share a frequency and no ordering by frequency
    // has to break a tie.
    int rank = 1000;
    for (const std::vector<std::string>& list : SyntheticWords(3, 12, 12)) {
      for (const std::string& latin : list) {
        const std::string word = Cyrillic(latin);
        // The two texts have different line forms: word, tab and number for the frequencies; word,
        // space and description for the game words. Both must list the same words.
        frequencies += word + "\t" + std::to_string(rank--) + "\n";
        gameWords += word + " a made-up word\n";
      }
    }
    // A constructor cannot use the ASSERT macros, because they return from the function. A failed
    // load is therefore recorded here, and the test body still runs.
    EXPECT_TRUE(LoadWordFiles(frequencies, gameWords));
  }
  // The global level has to be set before composing, because the composer takes it from the game's
  // state and not from an argument. The stable text puts fixed marks in place of the game id and
  // the last action time, the two values that differ on every play.
  std::string Compose(int globalLevel) {
    AtGlobalLevel(globalLevel);
    return leveltest::StableText(LevelComposer::ComposeLevelData(FirstPack()));
  }
};

// Both levels are composed in one run, level 0 before level 5. Keep that order, since the first
// composition adds to the stored history that the second one starts from. The texts also pin the
// order and names of the JSON fields, so renaming or moving a stored field fails here even when
// the board is unchanged.
TEST_F(LevelGoldenTest, TheFirstLevelsOfAPlayerAreTheseTexts) {
  // Two words of 4 and 5 letters fill the 9 cells of a side of 3, which gives the average length
  // 4.5. Each _char is the letter's UTF-16 code, so щ is 1097. The word list inside gameData is
  // still empty, while the collector's own levelWords already names both words.
  EXPECT_EQ(Compose(0),
            R"({"gridDimen":3,"words":[{"word":"щвеи","letters":[)"
            R"({"_char":1097,"position":{"x":0,"y":1}},{"_char":1074,"position":{"x":0,"y":0}},)"
            R"({"_char":1077,"position":{"x":1,"y":0}},{"_char":1080,"position":{"x":2,"y":0}}]},)"
            R"({"word":"еилос","letters":[{"_char":1077,"position":{"x":0,"y":2}},)"
            R"({"_char":1080,"position":{"x":1,"y":2}},{"_char":1083,"position":{"x":1,"y":1}},)"
            R"({"_char":1086,"position":{"x":2,"y":1}},)"
            R"({"_char":1089,"position":{"x":2,"y":2}}]}],"packWord":null,)"
            R"("analytic":{"acceptedWordsCount":0,"acceptedWordsInputTime":0,)"
            R"("alreadyFilledAcceptedWords":0,"currentMistakeStrike":0,)"
            R"("gameData":{"packId":"ru_000001","acceptedWordsInputTime":0,"acceptedWordsCount":0,)"
            R"("gameId":"<game id>","avgWordLength":4.5,"levelTime":0,"maxMistakeStrike":0,)"
            R"("alreadyFilledAcceptedWords":0,"levelWordsInputTime":0,"mistakesAmount":0,)"
            R"("wordCount":2,"isWasActionTimeReset":false,"levelWords":[],"globalLevel":0,)"
            R"("levelNumber":0,"tries":0,"levelDescriptor":{"boardDimen":3,)"
            R"("wordSizeLimits":{"maxWordSize":5,"minWordSize":3},"difficultyGradation":2,)"
            R"("wordListSeedSalt":0},"levelManagerId":"lm3","packWord":""},)"
            R"("isWasActionTimeReset":false,"lastActionTime":"<ticks>","levelTime":0,)"
            R"("levelWordInWrongPosition":[],"levelWordsInputTime":0,"maxMistakeStrike":0,)"
            R"("mistakesAmount":0,"levelWords":["щвеи","еилос"]}})");
  // The lengths 7, 5, 6 and 7 add up to the 25 cells of a side of 5, and 25 / 4 gives the average
  // 6.25. All four lie within the limits 3 to 7 of the descriptor stored with the level.
  EXPECT_EQ(Compose(5),
            R"({"gridDimen":5,"words":[{"word":"осфчагж","letters":[)"
            R"({"_char":1086,"position":{"x":3,"y":1}},{"_char":1089,"position":{"x":2,"y":1}},)"
            R"({"_char":1092,"position":{"x":2,"y":0}},{"_char":1095,"position":{"x":1,"y":0}},)"
            R"({"_char":1072,"position":{"x":0,"y":0}},{"_char":1075,"position":{"x":0,"y":1}},)"
            R"({"_char":1078,"position":{"x":1,"y":1}}]},{"word":"уцщве","letters":[)"
            R"({"_char":1091,"position":{"x":0,"y":2}},{"_char":1094,"position":{"x":0,"y":3}},)"
            R"({"_char":1097,"position":{"x":0,"y":4}},{"_char":1074,"position":{"x":1,"y":4}},)"
            R"({"_char":1077,"position":{"x":1,"y":3}}]},{"word":"фчагжй","letters":[)"
            R"({"_char":1092,"position":{"x":2,"y":4}},{"_char":1095,"position":{"x":2,"y":3}},)"
            R"({"_char":1072,"position":{"x":3,"y":3}},{"_char":1075,"position":{"x":3,"y":2}},)"
            R"({"_char":1078,"position":{"x":2,"y":2}},{"_char":1081,"position":{"x":1,"y":2}}]},)"
            R"({"word":"веилосф","letters":[{"_char":1074,"position":{"x":3,"y":4}},)"
            R"({"_char":1077,"position":{"x":4,"y":4}},{"_char":1080,"position":{"x":4,"y":3}},)"
            R"({"_char":1083,"position":{"x":4,"y":2}},{"_char":1086,"position":{"x":4,"y":1}},)"
            R"({"_char":1089,"position":{"x":4,"y":0}},)"
            R"({"_char":1092,"position":{"x":3,"y":0}}]}],"packWord":null,)"
            R"("analytic":{"acceptedWordsCount":0,"acceptedWordsInputTime":0,)"
            R"("alreadyFilledAcceptedWords":0,"currentMistakeStrike":0,)"
            R"("gameData":{"packId":"ru_000001","acceptedWordsInputTime":0,"acceptedWordsCount":0,)"
            R"("gameId":"<game id>","avgWordLength":6.25,"levelTime":0,"maxMistakeStrike":0,)"
            R"("alreadyFilledAcceptedWords":0,"levelWordsInputTime":0,"mistakesAmount":0,)"
            R"("wordCount":4,"isWasActionTimeReset":false,"levelWords":[],"globalLevel":5,)"
            R"("levelNumber":5,"tries":0,"levelDescriptor":{"boardDimen":5,)"
            R"("wordSizeLimits":{"maxWordSize":7,"minWordSize":3},"difficultyGradation":2,)"
            R"("wordListSeedSalt":0},"levelManagerId":"lm3","packWord":""},)"
            R"("isWasActionTimeReset":false,"lastActionTime":"<ticks>","levelTime":0,)"
            R"("levelWordInWrongPosition":[],"levelWordsInputTime":0,"maxMistakeStrike":0,)"
            R"("mistakesAmount":0,"levelWords":["осфчагж","уцщве","фчагжй","веилосф"]}})");
}

}  // namespace
