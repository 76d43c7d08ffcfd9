// Loading the word files into the store: line and field rules, the merge of game words, reloads and bad
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "WordFilesFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/ServiceCallLog.h"

namespace {

using testing_words::WordFilesTest;

// Loads small word files through the parser and examines what the store then holds. Each test
// writes a scrambled frequency file, a game word file, both or neither, runs the load routine to
// its end and queries the store. The frequency file feeds the dictionary; the game words are
// listed by length and join the dictionary too. A file that is missing or malformed contributes
// nothing, while the other one is still used.
class WordsParserTest : public WordFilesTest {
 protected:
  // The base constructor has already written the table with the ru and en columns, so the language
  // can be chosen here. EXPECT is used because a fatal ASSERT returns from the function, which a
  // constructor does not allow.
  WordsParserTest() { EXPECT_TRUE(engine::Localization::SetCurrentLanguageCode("ru")); }

  // The parser is a local that lives until RunToEnd returns, so it is there in each frame the
  // routine is stepped. False means the load was still running after 20 frames.
  bool Load() {
    WordsParser parser;
    return RunToEnd(parser.LoadWords());
  }

  // The fixture does not own the store, so its contents depend on the load just run. Tests that
  // query it call Load first.
  WordsDataManager& store = WordsDataManager::Instance();
};

TEST_F(WordsParserTest, LineEndsOfEveryKindAndEmptyLinesLoadTheSameWords) {
  for (const char* separator : {"\n", "\r\n", "\r", "\n\n\r\n\r"}) {
    const std::string s = separator;
    // The separator also stands doubled and at the end here, and at the very start of the game
    // words, so empty lines occur in each position.
    WriteScrambled("ru", "frequencies.txt", "кот\t12" + s + "дом\t7" + s + s + "мир\t3" + s);
    WriteScrambled("ru", "game_words.txt", s + "кот" + s + "дом" + s + "мир");
    ASSERT_TRUE(Load());
    for (const char* word : {"кот", "дом", "мир"}) {
      EXPECT_TRUE(store.Contains(word)) << word << " with separator " << testing::PrintToString(s);
    }
    EXPECT_FALSE(store.Contains(""));
    // The exact list matters: each word is in the dictionary, so none is added a second time, and
    // no empty line becomes an entry.
    EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"кот", "дом", "мир"}))
        << testing::PrintToString(s);
  }
}

TEST_F(WordsParserTest, EveryFrequencyLineIsADictionaryWordWhateverItsFrequencyOrLength) {
  // Leading tabs are skipped, so "он" counts although two tabs precede it. A word needs neither a
  // number nor a tab after it, a line of tabs alone gives nothing, and fields after the word are
  // ignored.
  WriteScrambled("ru", "frequencies.txt",
                 "я\t100\n\t\tон\t\t50\nсорок\tмного\nбез\nпусто\t\n\t\t\nдом\t7\tлишнее\n");
  WriteScrambled("ru", "game_words.txt", "");
  ASSERT_TRUE(Load());
  for (const char* word : {"я", "он", "сорок", "без", "пусто", "дом"}) {
    EXPECT_TRUE(store.Contains(word)) << word;
  }
  EXPECT_FALSE(store.Contains("много")) << "the frequency is no word";
  EXPECT_FALSE(store.Contains("лишнее"));
  EXPECT_FALSE(store.ContainsWordsForAmount(3)) << "dictionary words are not game words";
}

TEST_F(WordsParserTest, GameWordsTakeTheFirstWordOfALineFromThreeLettersOnOnce) {
  WriteScrambled("ru", "frequencies.txt", "кот\t1\nдом\t1\nслово\t1\nёж\t1\n");
  // The word ends at the first space. "ёж" is dropped for its two letters, the second "кот" is a
  // repeat, and the space before "ведро" leaves that line with an empty first word.
  WriteScrambled("ru", "game_words.txt", "кот домашний зверь\nёж колючий\nдом\nкот снова\nслово\n ведро\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"кот", "дом"}));
  EXPECT_EQ(store.GetWordsByLength(5), (std::vector<std::string>{"слово"}));
  EXPECT_FALSE(store.ContainsWordsForAmount(2)) << "a two-letter word is no game word";
  EXPECT_FALSE(store.Contains("домашний")) << "the rest of the line is a description";
  EXPECT_FALSE(store.Contains("ведро")) << "a line that begins with a space holds no word";
  // The bounds come from the words kept: "ёж" does not lower the minimum to 2.
  EXPECT_EQ(store.GetMinWordSize(), 3);
  EXPECT_EQ(store.GetMaxWordSize(), 5);
}

TEST_F(WordsParserTest, AGameWordTheDictionaryLacksStandsTwiceAfterTheOthersOfItsLength) {
  WriteScrambled("ru", "frequencies.txt", "кот\t5\nслово\t2\n");
  WriteScrambled("ru", "game_words.txt", "ель\nкот\nрука\nсыр\nслово\n");
  ASSERT_TRUE(Load());
  // The list first holds the words in file order, then once more those the dictionary lacks. "ель"
  // and "сыр" are repeated after "кот", which has a dictionary entry and stands once. Anything
  // that counts or draws from this list meets such words twice.
  EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"ель", "кот", "сыр", "ель", "сыр"}));
  EXPECT_EQ(store.GetWordsByLength(4), (std::vector<std::string>{"рука", "рука"}));
  EXPECT_EQ(store.GetWordsByLength(5), (std::vector<std::string>{"слово"}));
  for (const char* word : {"ель", "рука", "сыр"}) {
    EXPECT_TRUE(store.Contains(word)) << "a game word is a dictionary word too: " << word;
  }
}

// A dictionary of several megabytes is split in parts cut at line feeds; every kind of line end and field
// layout may meet a cut.
TEST_F(WordsParserTest, ALargeDictionaryLoadsEveryWordWhereverItsFileIsCut) {
  const char* ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\r\n"};
  std::string file;
  std::vector<std::string> words;
  // The leading tab, the frequency and the line end change with periods 7, 2 and 5. These share no
  // factor, so each combination comes up within 70 lines and returns throughout the 5 MiB.
  for (int i = 0; file.size() < (std::size_t{5} << 20); ++i) {
    words.push_back("слово" + std::to_string(i));
    file +=
        (i % 7 == 0 ? "\t" : "") + words.back() + (i % 2 == 0 ? "\t" + std::to_string(i) : "") + ends[i % 5];
  }
  WriteScrambled("ru", "frequencies.txt", file);
  WriteScrambled("ru", "game_words.txt", "");
  ASSERT_TRUE(Load());
  for (const std::string& word : words) {
    ASSERT_TRUE(store.Contains(word)) << word;
  }
  // These three would be found after typical mistakes at a cut: a word that lost its digits, a
  // frequency taken for a word, or a word joined with digits that follow it.
  EXPECT_FALSE(store.Contains("слово"));
  EXPECT_FALSE(store.Contains("0"));
  EXPECT_FALSE(store.Contains(words.back() + "0"));
}

TEST_F(WordsParserTest, ContainsIsExactAndCaseSensitive) {
  WriteScrambled("ru", "frequencies.txt", "Москва\t9\nкот\t1\n");
  WriteScrambled("ru", "game_words.txt", "");
  ASSERT_TRUE(Load());
  EXPECT_TRUE(store.Contains("Москва"));
  EXPECT_FALSE(store.Contains("москва"));
  EXPECT_FALSE(store.Contains("Кот"));
  EXPECT_FALSE(store.Contains("ко"));
  EXPECT_FALSE(store.Contains("кот "));
}

TEST_F(WordsParserTest, AReloadAfterALanguageChangeForgetsThePreviousLanguage) {
  WriteScrambled("ru", "frequencies.txt", "кот\t1\n");
  WriteScrambled("ru", "game_words.txt", "кот\nдом\n");
  WriteScrambled("en", "frequencies.txt", "cat\t1\n");
  WriteScrambled("en", "game_words.txt", "cat\nhouse\n");
  ASSERT_TRUE(Load());
  // "дом" comes from the game words alone, "кот" from both files. Checking both after the switch
  // shows that words of either origin are forgotten.
  EXPECT_TRUE(store.Contains("дом"));

  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("en"));
  ASSERT_TRUE(Load());
  EXPECT_TRUE(store.Contains("cat"));
  EXPECT_TRUE(store.Contains("house"));
  EXPECT_FALSE(store.Contains("кот"));
  EXPECT_FALSE(store.Contains("дом"));
  EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"cat"}));
  // "house" is missing from the English dictionary, so it is listed twice, while "cat" stands
  // once.
  EXPECT_EQ(store.GetWordsByLength(5), (std::vector<std::string>{"house", "house"}));
  EXPECT_FALSE(store.ContainsWordsForAmount(4));
}

TEST_F(WordsParserTest, MissingWordFilesAreReportedAndLeaveTheStoreEmpty) {
  engine::LogCapture capture;
  ASSERT_TRUE(Load());
  EXPECT_FALSE(store.Contains("кот"));
  EXPECT_FALSE(store.ContainsWordsForAmount(3));
  // Without game words there is no smallest length and no list, and both getters throw rather than
  // return 0 or an empty list. ContainsWordsForAmount answers without throwing, so it can be asked
  // first.
  EXPECT_THROW(store.GetMinWordSize(), std::out_of_range);
  EXPECT_THROW(store.GetWordsByLength(3), std::out_of_range);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while reading file: "));
  EXPECT_TRUE(capture.Contains("ru/frequencies.txt:\n"));
  EXPECT_TRUE(capture.Contains("ru/game_words.txt:\n"));
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException").size(), 2u);
}

TEST_F(WordsParserTest, AMissingDictionaryStillLoadsTheGameWordsTwice) {
  WriteScrambled("ru", "game_words.txt", "кот\n");
  engine::LogCapture capture;
  ASSERT_TRUE(Load());
  // With no dictionary loaded, each game word counts as lacking from it and is therefore repeated.
  EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"кот", "кот"}));
  EXPECT_TRUE(store.Contains("кот"));
  EXPECT_TRUE(capture.Contains("ru/frequencies.txt:\n"));
}

// A bad file is not used at all, as a missing one: the level falls back rather than showing wrong letters.
TEST_F(WordsParserTest, AGameWordFileWithABadLineIsReportedByNameAndLineAndNotUsed) {
  struct Case {
    const char* name;
    std::string line;
    const char* reason;
  };
  // The length limit counts letters, not bytes: the 13 Cyrillic letters take 26 bytes and are
  // reported as 13. The last case has a valid word and a bad byte only in its description, which
  // still rejects the file.
  const std::vector<Case> cases = {
      {"13 letters", "абвгдежзийклм", "line 3 has a word of 13 letters, more than 12"},
      {"an overlong line", std::string(6'000'000, 'a'), "line 3 has a word of 6000000 letters"},
      {"Latin letters in Russian", "cat",
       "line 3 has a word with a character outside the language's alphabet"},
      {"a digit", "к0т", "line 3 has a word with a character outside"},
      {"Latin-1 bytes", "\xE0\xE1\xE2", "line 3 is not well-formed UTF-8"},
      {"an ill-formed description", "кот \xFF", "line 3 is not well-formed UTF-8"},
  };
  for (const Case& c : cases) {
    WriteScrambled("ru", "frequencies.txt", "кот\t1\n");
    // Good words stand before and after the bad third line, so an empty store of game words shows
    // that the earlier ones were not kept either.
    WriteScrambled("ru", "game_words.txt", "дом\nсад\n" + c.line + "\nмир\n");
    engine::LogCapture capture;
    ASSERT_TRUE(Load()) << c.name;
    EXPECT_FALSE(store.ContainsWordsForAmount(3)) << c.name;
    // Rejecting the game words does not touch the dictionary loaded from the other file.
    EXPECT_TRUE(store.Contains("кот")) << c.name;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "The word file ru/game_words.txt is not used: "))
        << c.name;
    EXPECT_TRUE(capture.Contains(c.reason)) << c.name;
  }
  // Twelve letters are just within the limit. "ёж" is too short to be used, but unlike a bad line
  // it does not cost the file.
  WriteScrambled("ru", "game_words.txt", "абвгдежзийкл\nёж\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(store.GetWordsByLength(12), (std::vector<std::string>{"абвгдежзийкл", "абвгдежзийкл"}));
}

TEST_F(WordsParserTest, ADictionaryThatIsNotWellFormedIsReportedAndNotUsed) {
  std::string file;
  for (int i = 0; file.size() < (std::size_t{3} << 20); ++i) {
    file += "слово\t" + std::to_string(i) + "\n";
  }
  for (std::size_t at : {std::size_t{0}, file.size() / 2, file.size() - 1}) {
    std::string broken = file;
    broken.insert(broken.find('\n', at) + 1, "\xC0\xAF\t1\n");
    // The expected number is one more than the line feeds before the bad byte, counted from the
    // start of the whole file. A number counted within a part of the file would fail here.
    const std::string line = std::to_string(
        std::count(broken.begin(), broken.begin() + static_cast<std::ptrdiff_t>(broken.find('\xC0')), '\n') +
        1);
    WriteScrambled("ru", "frequencies.txt", broken);
    WriteScrambled("ru", "game_words.txt", "кот\n");
    engine::LogCapture capture;
    ASSERT_TRUE(Load());
    EXPECT_FALSE(store.Contains("слово"));
    EXPECT_EQ(store.GetWordsByLength(3), (std::vector<std::string>{"кот", "кот"}));
    EXPECT_TRUE(capture.Contains(
        engine::LogLevel::Error,
        "The word file ru/frequencies.txt is not used: line " + line + " is not well-formed UTF-8"))
        << at;
  }
}

TEST_F(WordsParserTest, LoadingTheDictionaryLeavesTheSharedGeneratorSeeded) {
  WriteScrambled("ru", "frequencies.txt", "кот\t1\n");
  WriteScrambled("ru", "game_words.txt", "кот\n");
  // Seeding with another value first makes sure the match below comes from the load. The next draw
  // must equal the first one after the parser's seed, so loading sets that seed and leaves no draw
  // after it.
  engine::Random::InitState(1);
  ASSERT_TRUE(Load());
  const int afterLoad = engine::Random::Range(0, 1000000);
  engine::Random::InitState(WordsParser::PARSER_RANDOM_SEED);
  EXPECT_EQ(afterLoad, engine::Random::Range(0, 1000000));
}

}  // namespace
