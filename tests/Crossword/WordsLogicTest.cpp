// The circle word data: the file lines, level cycling, the dictionary search and the load per language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Crossword/Transliterator.h"
#include "Crossword/WordsLogic.h"
#include "CrosswordFixture.h"
#include "FileParser/FileLoader.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/FirebaseDatabase.h"
#include "support/SentEvents.h"

namespace crosswordtest {
namespace {

using Words = std::vector<std::string>;

// Each line's letters are the prefix followed by the line's index, so Lines(2, "r") gives "r0 one
// two" and "r1 one two". A test can therefore read from the returned letters which line was
// picked. A count of 0 gives an empty text.
std::string Lines(int count, const std::string& prefix) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += prefix + std::to_string(i) + " one two\n";
  }
  return text;
}

// Letters come first, level words run up to the first bar, extra words up to the second, and
// whatever follows that is dropped. Everything comes out in lower case.
TEST(WordsLogicParseTest, LinesGiveLettersLevelWordsAndExtraWordsAsWritten) {
  struct Case {
    std::string text;
    std::vector<LevelWords> expected;
  };
  // Words are split at single spaces, so the two spaces in "one  two" leave an empty word between
  // them, while the spaces around a bar add none. Blank lines and carriage returns yield no level,
  // and letters alone yield a level with two empty lists.
  const Case cases[] = {
      {"abc one two", {{{"one", "two"}, {}, "abc"}}},
      {"abc one  two | x y", {{{"one", "", "two"}, {"x", "y"}, "abc"}}},
      {"ABC One\r\n\r\ndef TWO\r\n", {{{"one"}, {}, "abc"}, {{"two"}, {}, "def"}}},
      {"  abc one |x| ignored", {{{"one"}, {"x"}, "abc"}}},
      {"abc", {{{}, {}, "abc"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordsLogic::ParseLevels(c.text), c.expected) << c.text;
  }
  // The dictionary parser trims each line, lowers its case and skips blank lines, but it keeps the
  // repeated "two". The search below relies on both the order and the repeats.
  EXPECT_EQ(WordsLogic::ParseParts(" One \r\ntwo\n\ntwo\n"), (Words{"one", "two", "two"}));
}

TEST(WordsLogicParseTest, LetterSlotsComeFromOneTableForEveryLanguage) {
  // Latin a and Cyrillic а share slot 0, so a slot number does not tell the script. Only
  // lower-case letters have a slot: 'A' gives -1 just as a digit does, which means text has to be
  // lowered before its letters are counted.
  const std::pair<char16_t, int> slots[] = {{u'a', 0},  {u'z', 25}, {u'а', 0},  {u'я', 31},
                                            {u'ё', 33}, {u'ä', 36}, {u'ß', 39}, {u'á', 40},
                                            {u'ú', 51}, {u'ï', -1}, {u'A', -1}, {u'1', -1}};
  for (const auto& [letter, slot] : slots) {
    EXPECT_EQ(WordsLogic::LetterSlot(letter), slot) << static_cast<int>(letter);
  }
}

TEST(WordsLogicParseTest, TransliteratesCyrillicAndKeepsTheRest) {
  // Щ becomes "Sh" and ж becomes "zh", ё falls back to a plain e, and the hard sign vanishes, so
  // "Объём" gives "Obem". Spaces and punctuation pass through.
  EXPECT_EQ(Transliterator::transliterate("Щука и ёж, Объём!"), "Shuka i ezh, Obem!");
  // A capital that turns into two Latin letters raises only the first of them, hence "YaCh" and
  // not "YACH". Text already in Latin letters stays as it is.
  EXPECT_EQ(Transliterator::transliterate("ЯЧ ya"), "YaCh ya");
}

class WordsLogicTest : public CrosswordFixture {};

TEST_F(WordsLogicTest, LevelNumbersCycleOverTheLastThreeQuartersAndCalendarOverAll) {
  struct Case {
    int regular;
    int calendar;
    int level;
    bool daily;
    int index;
  };
  const Case cases[] = {{100, 1, 99, false, 99},  {100, 1, 100, false, 25}, {100, 1, 174, false, 99},
                        {100, 1, 175, false, 25}, {8, 1, 8, false, 2},      {8, 1, 13, false, 7},
                        {1, 365, 400, true, 35},  {1, 1, 7, false, 0}};
  for (const Case& c : cases) {
    WriteLanguage("en", Lines(c.regular, "r"), "", Lines(c.calendar, "c"));
    ASSERT_TRUE(Load(true));
    EXPECT_EQ(WordsLogic::GetCycledLevelNumber(c.level, c.daily), c.index) << c.regular << " " << c.level;
    // The letters carry the line index, so this also shows that the lookup goes through the cycled
    // number and picks the right one of the two lists.
    EXPECT_EQ(WordsLogic::getGameLetters(c.level, c.daily), (c.daily ? "c" : "r") + std::to_string(c.index));
  }
  // These two checks use what the last case loaded, one regular and one calendar line, so calendar
  // level 3 wraps to the single line there is.
  EXPECT_EQ(WordsLogic::GetWords(3, true), (Words{"one", "two"}));
  EXPECT_EQ(WordsLogic::GetLevelsCount(), 1);
}

TEST_F(WordsLogicTest, EmptyListsCycleWithoutDividingAndRefuseClearly) {
  WriteLanguage("en", "", "", "");
  ASSERT_TRUE(Load());
  // An empty regular list gives index 0, while an empty calendar list hands the level number back
  // unchanged. Neither index points at a line, so the lookups below must throw instead of reading
  // past the end.
  EXPECT_EQ(WordsLogic::GetCycledLevelNumber(5, false), 0);
  EXPECT_EQ(WordsLogic::GetCycledLevelNumber(5, true), 5);
  EXPECT_THROW(WordsLogic::GetWords(5, false), std::logic_error);
  EXPECT_THROW(WordsLogic::getGameLetters(0, true), std::logic_error);
}

TEST_F(WordsLogicTest, PartsAreTheDictionaryWordsTheLettersSpellInDictionaryOrder) {
  WriteLanguage("en", "aba aba", "ab\nba\nabba\naba\nab\n", "");
  ASSERT_TRUE(Load());
  // The word itself is no part, abba needs a second b, and the dictionary's repeat stays.
  const Words& parts = WordsLogic::getPartsOfWord("aba");
  EXPECT_EQ(parts, (Words{"ab", "ba", "ab"}));
  // Comparing addresses shows that the second call returns the same stored list, so the result for
  // a word is kept and not searched for again.
  EXPECT_EQ(&WordsLogic::getPartsOfWord("aba"), &parts);
  // Both arguments are matched without regard to case.
  EXPECT_TRUE(WordsLogic::isPartOfWord("ABA", "Ba"));
  EXPECT_FALSE(WordsLogic::isPartOfWord("aba", "abba"));
  // This overload searches the list it is given. From "abba", "bab" needs two b and one a and
  // "aab" two a and one b, which the letters cover. "aaab" needs a third a, and "abba" is the word
  // itself.
  EXPECT_EQ(WordsLogic::getPartsFromDictionary("abba", {"abba", "bab", "aab", "aaab"}),
            (Words{"bab", "aab"}));
}

TEST_F(WordsLogicTest, AccentedLettersCountApartAndAForeignLetterIsReportedOnceAndNeverAPart) {
  UseLanguage("pt-BR");
  WriteLanguage("pt-BR", "", "céu\nceu\nnaïf\nfan\n", "");
  // The capture starts before the load, so a report is counted whether it comes from the load or
  // from one of the searches.
  engine::LogCapture log;
  ASSERT_TRUE(Load());
  // é has a slot of its own, so "ceu" is not found in "céus" although only the accent differs.
  EXPECT_EQ(WordsLogic::getPartsOfWord("céus"), (Words{"céu"}));
  // Letter for letter "naïf" would fit into "naïfa", but ï has slot -1, which rules the word out.
  // "fan" is still found.
  EXPECT_EQ(WordsLogic::getPartsOfWord("naïfa"), (Words{"fan"}));
  // A different word is asked here so that the search runs over the dictionary once more and would
  // show a second report for "naïf" if there were one.
  EXPECT_EQ(WordsLogic::getPartsOfWord("naïfaa"), (Words{"fan"}));
  int reports = 0;
  for (const engine::LogLine& line : log.Lines()) {
    // 239 is the code point of ï. The text starts with the dictionary word, so a line about the
    // searched "naïfa" would not be counted.
    reports += line.text.find("naïf ï 239") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);

  UseLanguage("de");
  WriteLanguage("de", "", "öl\nol\nlöse\n", "");
  ASSERT_TRUE(Load());
  // "ol" needs a plain o, which "lösen" does not have, while both words with ö are found.
  EXPECT_EQ(WordsLogic::getPartsOfWord("lösen"), (Words{"öl", "löse"}));
}

TEST_F(WordsLogicTest, EachLanguageReadsItsOwnFilesAndAnUnknownOneEnglish) {
  WriteLanguage("en", "abc one", "one\n", "cal one");
  WriteLanguage("de", "def eins", "eins\n", "kal eins");
  ASSERT_TRUE(Load());
  EXPECT_EQ(WordsLogic::getGameLetters(0, false), "abc");
  UseLanguage("de");
  ASSERT_TRUE(Load());
  EXPECT_EQ(WordsLogic::getGameLetters(0, false), "def");
  EXPECT_EQ(WordsLogic::getGameLetters(0, true), "kal");
  EXPECT_EQ(WordsLogic::LoadedLangCode(), "de");
  // A code without word data of its own maps to English, while a known code, even one with a
  // region part, maps to itself.
  EXPECT_EQ(WordsLogic::DataLanguage("xx"), "en");
  EXPECT_EQ(WordsLogic::DataLanguage("pt-BR"), "pt-BR");
}

TEST_F(WordsLogicTest, AMissingFileLeavesItsListEmptyNeverAnotherLanguages) {
  // English is loaded first so that there are filled lists which could wrongly survive the
  // Indonesian load.
  WriteLanguage("en", "abc one", "one\n", "cal one");
  ASSERT_TRUE(Load());
  UseLanguage("id");
  // Only the level file is written for this language, so both its calendar and its dictionary are
  // missing.
  WriteWords("id", "levels_v3.txt", "ghi satu");
  engine::LogCapture log;
  ASSERT_TRUE(Load());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "parts.txt"));
  EXPECT_EQ(WordsLogic::getGameLetters(0, false), "ghi");
  EXPECT_TRUE(WordsLogic::calendarWords().empty());
  EXPECT_TRUE(WordsLogic::mOnlyParts().empty());
  // A missing file does not keep the load from finishing: the loading flag drops and the language
  // counts as loaded, with two of its lists empty.
  EXPECT_FALSE(WordsLogic::Loading());
  EXPECT_TRUE(WordsLogic::LoadedForCurrentLanguage());
}

TEST_F(WordsLogicTest, ASecondLoadWaitsForTheFirstThenReadsTheFilesAgain) {
  WriteLanguage("en", "abc one", "one\n", "cal one");
  engine::Coroutine first = StartLoad();
  engine::Coroutine second = StartLoad();
  // Both loads are started before any frame runs. The wait ends when the first is done, and the
  // second must still be running then, which shows that they do not overlap.
  ASSERT_TRUE(scenario_->RunUntil([&] { return !first.IsRunning(); }, 30));
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(WordsLogic::getGameLetters(0, false), "abc");
  // The file changes between the two loads, so "xyz" can appear below only if the second load
  // reads the file again and does not reuse the first one's result.
  WriteWords("en", "levels_v3.txt", "xyz two");
  ASSERT_TRUE(scenario_->RunUntil([&] { return !second.IsRunning(); }, 30));
  EXPECT_EQ(WordsLogic::getGameLetters(0, false), "xyz");
  EXPECT_TRUE(WordsLogic::Inited());
}

TEST_F(WordsLogicTest, TheLanguageEventIsSentOnlyWhenTheLanguageChanged) {
  WriteLanguage("en", "abc one", "one\n", "cal one");
  WriteLanguage("de", "def eins", "eins\n", "kal eins");
  ASSERT_TRUE(Load());
  // Neither the first load nor a repeat in the same language counts as a change, so no event may
  // have been sent before the switch to German.
  ASSERT_TRUE(Load());
  EXPECT_TRUE(testing_support::SentEventPayloads("lang_changed_to").empty());
  UseLanguage("de");
  ASSERT_TRUE(Load());
  EXPECT_EQ(testing_support::SentEventPayloads("lang_changed_to"), (Words{R"({"de":0})"}));
}

TEST_F(WordsLogicTest, RemoteWordPropertiesAreReadAndExpireAfterSixHours) {
  services::FirebaseDatabase::SetValueAsync(
      "/additional_words/en/all",
      {{"cat", {{"valid", true}, {"description", "a pet"}}}, {"dog", {{"in_game", false}}}});
  // The write is asynchronous, so the scenario is stepped before the request reads the data back.
  scenario_->Step(2);
  int succeeded = 0;
  WordsLogic::LoadRemoteAdditionalWordsAsync([&] { ++succeeded; }, [] {}, true);
  ASSERT_TRUE(scenario_->RunUntil([&] { return succeeded == 1; }, 10));
  // Look at these words before the load at the end of the test, which clears the descriptions.
  const auto& words = WordsLogic::mAdditionalWordDescriptions().at("en");
  EXPECT_EQ(words.at("cat").Valid, std::optional<bool>(true));
  EXPECT_EQ(words.at("cat").Description, "a pet");
  EXPECT_EQ(words.at("dog").InGame, std::optional<bool>(false));
  // A property that is not stored stays without a value, which is different from a stored false:
  // "dog" has InGame set to false but no Valid at all.
  EXPECT_FALSE(words.at("dog").Valid.has_value());
  EXPECT_TRUE(words.at("dog").Remote);
  EXPECT_TRUE(WordsLogic::AdditionalWordsLoaded());
  EXPECT_FALSE(WordsLogic::Expired());

  // A cancelled request answers nobody.
  int answered = 0;
  // Both callbacks raise the same counter, so an answer of either kind after the cancel would show
  // up.
  auto action = WordsLogic::LoadRemoteAdditionalWordsAsync([&] { ++answered; }, [&] { ++answered; }, false);
  action->Cancel();
  scenario_->Step(5);
  EXPECT_EQ(answered, 0);

  // One second past the limit makes the words expired. The load that follows is then expected to
  // log the clearing as an error and leave the descriptions empty.
  scenario_->AdvanceRealTime(WordsLogic::EXPIRATION_SECONDS + 1);
  scenario_->Step();
  EXPECT_TRUE(WordsLogic::Expired());
  WriteLanguage("en", "abc one", "one\n", "cal one");
  engine::LogCapture log;
  ASSERT_TRUE(Load());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Additional words expired and cleared"));
  EXPECT_TRUE(WordsLogic::mAdditionalWordDescriptions().empty());
}

TEST_F(WordsLogicTest, StoredFileKeysMoveToTheirRelativeAndRussianPaths) {
  engine::Settings& settings = engine::Settings::Current();
  // A file has two keys: "File_Path_" plus its path holds a path, and "File_" plus the same path
  // holds its text. The move has to rename both and also rewrite the stored path. The calendar has
  // only a path here, so a missing text must not stop its move.
  settings.SetString("File_Path_levels.txt", "levels.txt");
  settings.SetString("File_levels.txt", "stored");
  settings.SetString("File_Path_calendar.txt", "_old");
  WordsLogic::ReplaceRuStreamingAssetsPathsFromEmptyToRu("levels");
  WordsLogic::ReplaceRuStreamingAssetsPathsFromEmptyToRu("calendar");
  EXPECT_EQ(settings.GetString("File_Path_ru/levels.txt"), "ru/levels.txt");
  EXPECT_EQ(settings.GetString("File_ru/levels.txt"), "stored");
  EXPECT_EQ(settings.GetString("File_Path_ru/calendar.txt"), "ru_old");
  EXPECT_FALSE(settings.HasKey("File_levels.txt"));
  EXPECT_FALSE(settings.HasKey("File_Path_calendar.txt"));

  // As inside an installed package, whose data folder lies under "assets/".
  engine::Paths::SetDataDir(folder_.Path() / "assets");
  // The absolute path depends on the data folder, so it is taken only after the folder has been
  // set.
  const std::string absolute = FileLoader::GetAbsolutePathFromRelative("en/parts.txt");
  settings.SetString("File_" + absolute, "text");
  settings.SetString("File_Path_" + absolute, absolute);
  WordsLogic::ReplaceOldStreamingAssetsAbsoluteToRelativePathsForDataLang("en", "parts");
  const std::string relative = FileLoader::GetRelativePath(absolute);
  EXPECT_EQ(settings.GetString("File_" + relative), "text");
  EXPECT_EQ(relative, "files/en/parts.txt");
  // The path entry changes in both key and value. If the value stayed absolute, it would still
  // name the old place.
  EXPECT_EQ(settings.GetString("File_Path_" + relative), relative);
  EXPECT_FALSE(settings.HasKey("File_" + absolute));
}

}  // namespace
}  // namespace crosswordtest
