// The crossword layout builder: the search parameter on drawn grids, the crossing word, free runs, the
// score, whole layouts, the shape lists and the level record a run hands to the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Crossword/CrosswordBuilder.h"
#include "Crossword/CrosswordDataManager.h"
#include "Crossword/CrosswordStats.h"
#include "CrosswordFixture.h"
#include "engine/Log.h"
#include "lang/Utf.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"

namespace crosswordtest {
namespace {

using U16 = std::vector<std::u16string>;

// A word to draw, given by the cell of its first letter. Across words run towards greater x and
// down words towards smaller y.
struct Placed {
  int x;
  int y;
  WordDirection direction;
  std::u16string word;
};

// The tests set a builder's grid, box and options directly, or run whole layouts. The recent
// shapes are kept in the settings and shared by all builders, so a test that repeats a run deletes
// that key first.
class CrosswordBuilderTest : public CrosswordFixture {
 protected:
  // Each builder sits on its own object, which gives a fresh grid, box and word list.
  CrosswordBuilder& NewBuilder() {
    return engine::GameObject::Create("CrosswordBuilder").AddComponent<CrosswordBuilder>();
  }
  // Lays the words on the builder's grid as placed words, with the box around them.
  static void Draw(CrosswordBuilder& builder, const std::vector<Placed>& words, int maxWordLength) {
    builder.MaxWordLength() = maxWordLength;
    // The box starts as the first word's first cell, because an initial box elsewhere would
    // stretch over cells no word uses. The x pair is left to right, the y pair top to bottom.
    builder.IntervalX() = {words.front().x, words.front().x};
    builder.IntervalY() = {words.front().y, words.front().y};
    for (const Placed& word : words) {
      const CellPosition first{word.x, word.y};
      builder.PrepareWord(std::make_shared<CrossWordWord>(
          first, word.direction, builder.GetWordLetters(word.word, first, word.direction)));
    }
  }
  static const LetterOnBoard& At(CrosswordBuilder& builder, int x, int y) {
    // A position with no letter throws here, so a case that names an empty crossed cell fails at
    // once instead of scanning from nowhere.
    return *builder.Grid().at({x, y});
  }

  // Every word laid once, the cells of one position agreeing, and every two neighbouring cells following
  // each other in one word: words touch only where they cross.
  static void ExpectSoundLayout(const CrosswordData& layout, const U16& words, const std::string& where) {
    using Key = std::pair<int, int>;
    // Multisets also catch a word that is laid twice or is missing one of its repeats.
    std::multiset<std::u16string> laid, wanted(words.begin(), words.end());
    std::map<Key, char16_t> letters;
    std::set<std::pair<Key, Key>> links;
    for (const auto& word : layout.words) {
      laid.insert(lang::Utf::ToUtf16(word->word()));
      for (std::size_t i = 0; i < word->letters.size(); ++i) {
        const CellPosition p = word->letters[i]->onBoardPosition;
        // emplace does not overwrite: at a crossing it returns the letter stored by the earlier
        // word, and that is compared with this word's letter.
        const auto [at, added] = letters.emplace(Key{p.x, p.y}, word->letters[i]->letter);
        EXPECT_TRUE(added || at->second == word->letters[i]->letter) << where;
        // The builder's own grid may use negative cells, but a finished layout is moved so that it
        // starts at zero.
        EXPECT_TRUE(p.x >= 0 && p.y >= 0) << where;
        if (i > 0) {
          const CellPosition q = word->letters[i - 1]->onBoardPosition;
          links.emplace(Key{q.x, q.y}, Key{p.x, p.y});
        }
      }
    }
    EXPECT_EQ(laid, wanted) << where;
    for (const auto& [p, letter] : letters) {
      // Looking only right and down meets each touching pair once, in the same order as links
      // stores it. For "cat" from (0, 0), the pair (0, 0) and (1, 0) is linked; a foreign letter
      // at (0, -1) under the "c" is not, and fails.
      for (const Key& next : {Key{p.first + 1, p.second}, Key{p.first, p.second - 1}}) {
        if (letters.contains(next)) {
          EXPECT_TRUE(links.contains({p, next}))
              << where << ": cells touch at " << p.first << "," << p.second;
        }
      }
    }
  }
  static std::string Normalised(const CrosswordLevelData& level) {
    // The time of the last action and the game id differ between runs of the same level, so they
    // are blanked. The ordered JSON keeps its keys in place, which allows a comparison as text.
    nlohmann::ordered_json json = level.ToJson();
    json["analytic"]["lastActionTime"] = 0;
    json["analytic"]["gameData"]["gameId"] = "";
    return json.dump();
  }
  void SetRemote(const std::string& key, const std::string& value) {
    // The defaults are set asynchronously, so two steps pass before a builder reads them.
    services::FirebaseRemoteConfig::SetDefaultsAsync({{key, value}});
    scenario_->Step(2);
  }
};

TEST_F(CrosswordBuilderTest, SearchParameterFollowsTheFiveScanRulesBothWays) {
  const auto H = WordDirection::HORIZONTAL;
  const auto V = WordDirection::VERTICAL;
  struct Case {
    const char* name;
    std::vector<Placed> grid;
    CellPosition crossed;
    WordDirection direction;
    std::optional<std::pair<int, std::u16string>> expected;
  };
  // With a longest word of 3 the scan reaches 2 cells each way, so a free line gives a mask of 5
  // with the crossed letter at index 2. In "across neighbour before", the x at (0, 2) would touch
  // (1, 2), so the mask loses that cell and the index drops to 1. A letter already lying on the
  // line, like the "o" at (1, 2), stays in the mask as a known letter.
  const Case cases[] = {
      {"free column", {{0, 0, H, u"cat"}}, {1, 0}, H, {{2, u"  a  "}}},
      {"across neighbour before", {{0, 0, H, u"cat"}, {0, 2, H, u"x"}}, {1, 0}, H, {{1, u" a  "}}},
      {"across neighbour after", {{0, 0, H, u"cat"}, {0, -2, H, u"x"}}, {1, 0}, H, {{2, u"  a "}}},
      {"word above, then its end", {{0, 0, H, u"cat"}, {1, 3, V, u"xy"}}, {1, 0}, H, {{0, u"a  "}}},
      {"word below", {{0, 0, H, u"cat"}, {1, -2, V, u"xy"}}, {1, 0}, H, {{2, u"  a"}}},
      {"letter below, outside the scan", {{0, 0, H, u"cat"}, {1, -3, H, u"x"}}, {1, 0}, H, {{2, u"  a"}}},
      {"crossed cell already down a word", {{0, 0, H, u"cat"}, {1, 1, V, u"x"}}, {1, 0}, H, std::nullopt},
      {"hemmed in", {{0, 0, H, u"cat"}, {0, 1, H, u"x"}, {0, -1, H, u"y"}}, {1, 0}, H, std::nullopt},
      {"letter on the way", {{0, 0, H, u"cat"}, {1, 2, H, u"o"}}, {1, 0}, H, {{2, u"o a  "}}},
      {"free row", {{0, 0, V, u"cat"}}, {0, -1}, V, {{2, u"  a  "}}},
      {"across neighbour left", {{0, 0, V, u"cat"}, {-2, 0, H, u"x"}}, {0, -1}, V, {{1, u" a  "}}},
  };
  for (const Case& c : cases) {
    CrosswordBuilder& builder = NewBuilder();
    Draw(builder, c.grid, 3);
    const std::optional<WordParameter> parameter =
        builder.GetParameter(At(builder, c.crossed.x, c.crossed.y), c.direction);
    // No parameter is a proper result: it means that no word can cross at this cell. The values
    // are compared only when there is one.
    ASSERT_EQ(parameter.has_value(), c.expected.has_value()) << c.name;
    if (parameter) {
      EXPECT_EQ(parameter->position, c.expected->first) << c.name;
      EXPECT_EQ(parameter->wordmask, c.expected->second) << c.name;
      EXPECT_EQ(parameter->onBoardPosition, c.crossed) << c.name;
    }
  }
}

TEST_F(CrosswordBuilderTest, CrossingWordFitsTheKnownLettersAndGivesTheCrossedIndex) {
  struct Case {
    const char* name;
    std::u16string mask;
    int position;
    U16 words;
    bool useCrossing;
    std::optional<std::u16string> word;
    int b;
  };
  // The word's crossing letter is laid on the mask's position and b receives its index. "bat" puts
  // its "a" (index 1) on 2 and covers 1 to 3. In "c a  ", "tan" would start at 1, right behind the
  // "c", and is refused, while "cxa" takes in both letters. "abcd" would cover 2 to 5 and leave
  // the mask, which ends at 4.
  const Case cases[] = {
      {"one known letter", u"  a  ", 2, {u"dog", u"bat"}, false, u"bat", 1},
      {"known letters around", u"c a  ", 2, {u"tan", u"can", u"cxa"}, false, u"cxa", 2},
      {"first fit when crossings do not matter", u"  a c", 2, {u"xya", u"abc"}, false, u"xya", 2},
      {"more crossings first when they do", u"  a c", 2, {u"xya", u"abc"}, true, u"abc", 0},
      {"best so far at the end", u"  a c", 2, {u"xya"}, true, u"xya", 2},
      {"past the mask", u"  a  ", 2, {u"abcd"}, false, std::nullopt, 0},
      {"four letters within", u"  a  ", 2, {u"wave"}, false, u"wave", 1},
  };
  for (const Case& c : cases) {
    CrosswordBuilder& builder = NewBuilder();
    builder.MaxWordLength() = 4;
    builder.SetUseLength(true);
    // This switch decides between "xya" and "abc" on the same mask: without it the first fitting
    // word wins, with it "abc" does, since it meets both the "a" and the "c".
    builder.SetUseCrossing(c.useCrossing);
    WordsByLength words(c.words);
    // Starts at a value no index can have, so an index that was never written shows up. It is read
    // only when a word was found.
    int b = -1;
    const std::optional<std::u16string> found =
        builder.GetTargetWord(words, WordParameter(c.position, c.mask, {0, 0}), b);
    EXPECT_EQ(found, c.word) << c.name;
    if (found) {
      EXPECT_EQ(b, c.b) << c.name;
    }
  }
}

TEST_F(CrosswordBuilderTest, FreeRunsAreFoundByColumnAndRowWithTheirOffsets) {
  struct Case {
    CrosswordBuilder::RunMode mode;
    std::u16string word;
    CellPosition first;
  };
  // Three letters in the nine-high column start at y = 1 and cover 1 to -1. Eight start at 3 and
  // end at -4, with the spare cell on top, and nine fill it from 4. The row has eight usable
  // cells, -4 to 3, where three letters cover -2 to 0.
  const Case cases[] = {
      {CrosswordBuilder::RunMode::Column, u"abc", {0, 1}},
      {CrosswordBuilder::RunMode::Column, u"abcdefgh", {0, 3}},
      {CrosswordBuilder::RunMode::Column, u"abcdefghi", {0, 4}},
      {CrosswordBuilder::RunMode::Row, u"abc", {-2, 0}},
      {CrosswordBuilder::RunMode::Row, u"abcdefgh", {-4, 0}},
  };
  for (const Case& c : cases) {
    CrosswordBuilder& builder = NewBuilder();
    const bool column = c.mode == CrosswordBuilder::RunMode::Column;
    // The grid holds one letter, but far outside the box, so every cell of the box is free for the
    // run.
    builder.Grid().emplace(CellPosition{9, 9}, std::make_shared<LetterOnBoard>());
    // A box one column wide and nine high, or one row high and nine wide (the row's last column left out).
    builder.IntervalX() = column ? std::pair{0, 0} : std::pair{-4, 4};
    builder.IntervalY() = column ? std::pair{4, -4} : std::pair{0, 0};
    std::shared_ptr<CrossWordWord> placed;
    ASSERT_TRUE(builder.GetOutsideCrosswordCrosswordWord(c.word, std::pair{0, 0}, c.mode, placed));
    EXPECT_EQ(placed->firstLetterPosition, c.first) << lang::Utf::ToUtf8(c.word);
    EXPECT_EQ(placed->wordDirection, column ? WordDirection::VERTICAL : WordDirection::HORIZONTAL);
  }
  // On a fresh builder, with nothing drawn and no box set, neither call finds a run.
  CrosswordBuilder& builder = NewBuilder();
  std::shared_ptr<CrossWordWord> placed;
  EXPECT_FALSE(
      builder.GetOutsideCrosswordCrosswordWord(u"ab", {1, 0}, CrosswordBuilder::RunMode::Column, placed));
  EXPECT_FALSE(
      builder.GetOutsideCrosswordCrosswordWord(u"ab", {0, 1}, CrosswordBuilder::RunMode::Row, placed));
}

TEST_F(CrosswordBuilderTest, AWordThatCrossesNothingGoesBesideTheCrosswordAsTheBoxGrows) {
  CrosswordBuilder& builder = NewBuilder();
  Draw(builder, {{0, 0, WordDirection::HORIZONTAL, u"cat"}}, 3);
  // "dog" shares no letter with "cat", so no crossing is possible and only the outside placement
  // is left.
  builder.PlaceOutsideWords(nullptr, u"dog");
  ASSERT_EQ(builder.Words().size(), 2u);
  const CrossWordWord& dog = *builder.Words()[1];
  EXPECT_EQ(dog.word(), "dog");
  EXPECT_EQ(dog.wordDirection, WordDirection::VERTICAL);
  // The word stands at x = -2 and leaves column -1 empty, because a word at -1 would touch the "c"
  // at 0.
  EXPECT_EQ(dog.firstLetterPosition, (CellPosition{-2, 1}));
  // The grown box stays and counts in the score.
  EXPECT_EQ(builder.IntervalX(), (std::pair{-2, 3}));
  EXPECT_EQ(builder.IntervalY(), (std::pair{1, -1}));
}

TEST_F(CrosswordBuilderTest, ScoreAndSeedsAreTheFixedFormulas) {
  EXPECT_NEAR(CrosswordBuilder::EvaluateCrosswordQuality(3, 2, 0), 8.7247, 1e-4);
  // Only the last argument differs, so this fixes its direction: a higher value gives a better
  // score.
  EXPECT_GT(CrosswordBuilder::EvaluateCrosswordQuality(3, 2, 1),
            CrosswordBuilder::EvaluateCrosswordQuality(3, 2, 0));
  // The seed drives the layout, so these numbers are pinned: a change to the formula would give
  // the same words other crosswords.
  EXPECT_EQ(CrosswordBuilder::WordsSeed({}), 371857150);
  EXPECT_EQ(CrosswordBuilder::WordsSeed({"abc"}), 1099313834);
  EXPECT_EQ(CrosswordBuilder::WordsSeed({"one", "two"}), 713595076);
  // Letters are counted, not just looked up: "aab" needs two "a" and "ab" has one. Order and
  // unused letters do not matter.
  EXPECT_FALSE(CrosswordBuilder::CheckWordLetters(u"aab", u"ab"));
  EXPECT_TRUE(CrosswordBuilder::CheckWordLetters(u"ba", u"abc"));
  const CrosswordStats stats;
  EXPECT_EQ(stats.allWordsIterations, 0);
  EXPECT_FALSE(stats.canBeGoodBuilded);
}

TEST_F(CrosswordBuilderTest, HashListsParseDecimalsAndCountTheRestAsZero) {
  engine::LogCapture log;
  // An empty setting is not reported as malformed, yet it still yields one entry of 0.
  EXPECT_EQ(CrosswordBuilder::ParseHashes("", "list"), (std::vector<int32_t>{0}));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "list"));
  // Spaces around a number are ignored. "x" is no number and the last entry does not fit 32 bits;
  // both become 0 but keep their places in the list.
  EXPECT_EQ(CrosswordBuilder::ParseHashes(" 5, x ,-7,99999999999", "list"),
            (std::vector<int32_t>{5, 0, -7, 0}));
  int warnings = 0;
  for (const engine::LogLine& line : log.Lines()) {
    warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
  }
  // Two entries were bad, but the warning comes once for the whole list.
  EXPECT_EQ(warnings, 1);
}

TEST_F(CrosswordBuilderTest, LayoutsAreSoundForEveryOptionAndTheFirstWordLiesAcross) {
  const U16 words{u"morning", u"ring", u"iron", u"nor", u"mon", u"inn", u"rim"};
  // The four combinations of the two options take different paths through the word choice, and
  // each must still give a sound layout. The label in a failure shows them as two digits, for
  // example "options 01".
  for (const bool useCrossing : {false, true}) {
    for (const bool useLength : {false, true}) {
      CrosswordBuilder& builder = NewBuilder();
      const CrosswordData layout = builder.GenerateLayout(words, 99, 130, useCrossing, useLength);
      ExpectSoundLayout(layout, words, "options " + std::to_string(useCrossing) + std::to_string(useLength));
      EXPECT_EQ(layout.words.front()->wordDirection, WordDirection::HORIZONTAL);
      EXPECT_EQ(builder.Iteration(), 130);
    }
  }
}

TEST_F(CrosswordBuilderTest, TiesKeepTheEarlierLayout) {
  const U16 words{u"cat", u"dog"};
  const std::string first = NewBuilder().GenerateLayout(words, 5, 1, false, false).words.front()->word();
  // Without this the second run would refuse the shape that the first one has just recorded, and
  // the comparison would say nothing about ties.
  engine::Settings::Current().DeleteKey(CrosswordBuilder::kLastGeneratedCrosswordHashesKey);
  // The seed is the same, so the first of the 130 layouts equals the single one above. A later
  // layout with only an equal score must not replace it.
  EXPECT_EQ(NewBuilder().GenerateLayout(words, 5, 130, false, false).words.front()->word(), first);
}

TEST_F(CrosswordBuilderTest, RecentShapesAreRefusedUntilForgottenAndBannedOnesNeverChosen) {
  const U16 words{u"stone", u"notes", u"tone", u"one", u"set", u"ten"};
  CrosswordBuilder& builder = NewBuilder();
  std::vector<int32_t> chosen;
  // One run more than the 30 shapes remembered, so the first shape must have dropped out by the
  // end. Words and seed stay the same, which leaves the recent list as the only cause of a
  // different choice.
  for (int run = 0; run < 31; ++run) {
    chosen.push_back(builder.GenerateLayout(words, 7, 130, false, false).GetHashCode());
    if (run > 0) {
      EXPECT_NE(chosen[run], chosen[run - 1]);
    }
  }
  EXPECT_EQ(builder.LastGeneratedCrosswordHashes(), std::vector<int32_t>(chosen.end() - 30, chosen.end()));
  const std::vector<int32_t>& recent = builder.LastGeneratedCrosswordHashes();
  EXPECT_EQ(std::find(recent.begin(), recent.end(), chosen[0]), recent.end());

  // A fresh player with the first shape banned.
  engine::Settings::Current().DeleteKey(CrosswordBuilder::kLastGeneratedCrosswordHashesKey);
  // The hash is the second entry, after a comma and a space, so the ban works only if the whole
  // list is parsed.
  SetRemote("crossword_exception_list", "1, " + std::to_string(chosen[0]));
  // With the recent list empty, the same words and seed would give chosen[0] again; only the ban
  // prevents it.
  EXPECT_NE(NewBuilder().GenerateLayout(words, 7, 130, false, false).GetHashCode(), chosen[0]);
}

TEST_F(CrosswordBuilderTest, WithEveryShapeRefusedTheRunLetsTheRecentThenTheBannedListGo) {
  const U16 words{u"stone", u"notes", u"tone", u"one"};
  // A single iteration tries one layout, so this is the only shape there is to choose, and it is
  // now on the recent list.
  const int32_t only = NewBuilder().GenerateLayout(words, 3, 1, false, false).GetHashCode();
  engine::LogCapture log;
  CrosswordBuilder& again = NewBuilder();
  // Even zero iterations must give a layout. Its shape is refused as recent, so the run drops the
  // recent list, warns and takes it after all.
  EXPECT_EQ(again.GenerateLayout(words, 3, 0, false, false).GetHashCode(), only);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without them"));

  SetRemote("crossword_exception_list", std::to_string(only));
  // Cleared so that the next check cannot be met by a line from the run before.
  log.Clear();
  // The shape is now both recent and banned. The ban is given up last, since a repeated or banned
  // crossword is better than none.
  EXPECT_EQ(NewBuilder().GenerateLayout(words, 3, 1, false, false).GetHashCode(), only);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "banned"));
}

TEST_F(CrosswordBuilderTest, WordListsWithoutALayableWordAreRefusedClearly) {
  // The three refusals differ: only two-letter words, an empty word beside a usable one, and no
  // words at all.
  EXPECT_THROW(NewBuilder().GenerateLayout({u"ab", u"cd"}, 1, 5, false, false), std::invalid_argument);
  EXPECT_THROW(NewBuilder().GenerateLayout({u"abc", u""}, 1, 5, false, false), std::invalid_argument);
  EXPECT_THROW(NewBuilder().GenerateLayout({}, 1, 5, false, false), std::invalid_argument);
}

TEST_F(CrosswordBuilderTest, AMalformedLineParsesAsWrittenAndTheBuilderRefusesItClearly) {
  WriteLanguage("en", "abc one  two\nxy ab cd\n", "", "");
  ASSERT_TRUE(Load());
  // The first item of a line is the circle's letters. The double space gives an empty word, which
  // the parser keeps and the builder then rejects.
  EXPECT_EQ(WordsLogic::GetWords(0, false), (std::vector<std::string>{"one", "", "two"}));
  EXPECT_THROW(NewBuilder().GenerateLevel(0, 10, "", false, false, false, false), std::invalid_argument);
  EXPECT_THROW(NewBuilder().GenerateLevel(1, 10, "", false, false, false, false), std::invalid_argument);
  // The screen's call gets the failure in its task.
  engine::Task<CrosswordLevelData> task =
      NewBuilder().StartCrosswordGenerationIterations(10, "en_000001", false, false, false, false);
  // The exception does not escape from the call itself; it is held in the returned task, where the
  // caller has to look for it.
  EXPECT_TRUE(task.IsFaulted());
}

TEST_F(CrosswordBuilderTest, ARunGivesTheSameRecordForTheSameWordsAndRecentShapes) {
  WriteLanguage("en", "riogmnn morning ring iron nor mon inn rim\n", "ring\n", "cal one two\n");
  ASSERT_TRUE(Load());
  const auto run = [&] {
    // The recent shapes feed into the choice, so they are cleared before each run; otherwise the
    // second run would avoid the first one's shape.
    engine::Settings::Current().DeleteKey(CrosswordBuilder::kLastGeneratedCrosswordHashesKey);
    engine::Task<CrosswordLevelData> task =
        NewBuilder().StartCrosswordGenerationIterations(130, "en_000001", false, false, false, false);
    // The task is already complete when the call returns, so no scenario step is needed before
    // reading the result.
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  };
  const CrosswordLevelData level = run();
  EXPECT_EQ(Normalised(run()), Normalised(level));
  EXPECT_TRUE(level.UsedWords.empty());
  EXPECT_EQ(level.CircleLetters, "riogmnn");
  // The line has eight items, and the first is the circle's letters, which leaves seven words.
  EXPECT_EQ(level.LevelWords.size(), 7u);
  const PlayedLevelData& record = level.Analytic().GetGameData();
  EXPECT_EQ(record.levelManagerId, "crossword");
  EXPECT_EQ(record.packId, "en_000001");
  EXPECT_EQ(record.wordCount, 7);
  // The record's words are the layout's cells, which the saved form keeps.
  CrosswordDataManager::SaveLevelData(level);
  EXPECT_EQ(Normalised(*CrosswordDataManager::LevelData()), Normalised(level));
}

TEST_F(CrosswordBuilderTest, AWordTwiceIsReportedAndLaidOnce) {
  WriteLanguage("en", "tac cat cat act\n", "", "");
  ASSERT_TRUE(Load());
  engine::Task<CrosswordLevelData> task =
      NewBuilder().StartCrosswordGenerationIterations(10, "en_000001", false, false, false, false);
  ASSERT_TRUE(task.IsCompleted());
  // The line gives "cat", "cat" and "act"; the repeat is dropped, so two words are laid.
  EXPECT_EQ(task.Result().LevelWords.size(), 2u);
  bool reported = false;
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().CallsOf("crashlytics")) {
    reported = reported || services::ServiceCallLog::ToJsonLine(call).find("word: cat") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

TEST_F(CrosswordBuilderTest, AnExtraWordIsTakenOutOnlyFromListsOfMoreThanThree) {
  WriteLanguage("en", "tsoen stone notes tone one\nabcd bad cab dab\n", "", "");
  ASSERT_TRUE(Load());
  int32_t seed = 0;
  // Four words are enough for one to be set aside as the extra word, which leaves three.
  EXPECT_EQ(CrosswordBuilder::GetTargetWords(0, false, true, seed).size(), 3u);
  // The seed comes from all four words, before the extra one is taken out.
  EXPECT_EQ(seed, CrosswordBuilder::WordsSeed({"stone", "notes", "tone", "one"}));
  EXPECT_FALSE(CrosswordDataManager::ExtraWord().empty());
  // Three words are too few, so all of them stay. The call must also clear the extra word left by
  // the level before, or it would be offered in the wrong level.
  EXPECT_EQ(CrosswordBuilder::GetTargetWords(1, false, true, seed).size(), 3u);
  EXPECT_TRUE(CrosswordDataManager::ExtraWord().empty());
  EXPECT_EQ(CrosswordBuilder::GetTargetLetters(1, false), "abcd");
}

TEST_F(CrosswordBuilderTest, EveryShippedLineOfEveryLanguageLaysOut) {
  for (const std::string language : {"ru", "en", "de", "id", "pt-BR"}) {
    for (const char* file : {"levels_v3.txt", "parts.txt", "calendar.txt"}) {
      // The shipped files are copied into the test's folder first, because Load reads the language
      // from there.
      folder_.Write("files/" + language + "/" + file, Shipped("files/" + language + "/" + file));
    }
    UseLanguage(language);
    ASSERT_TRUE(Load());
    // One builder serves every line of a language, so anything it failed to clear after one layout
    // would spoil the next.
    CrosswordBuilder& builder = NewBuilder();
    for (const bool daily : {false, true}) {
      const int count =
          static_cast<int>((daily ? WordsLogic::calendarWords() : WordsLogic::levelsWords()).size());
      // Guards the loop below, which would pass without checking anything if a list came out
      // empty.
      ASSERT_GT(count, 300);
      for (int level = 0; level < count; ++level) {
        int32_t seed = 0;
        U16 words;
        for (const std::string& word : CrosswordBuilder::GetTargetWords(level, daily, false, seed)) {
          words.push_back(lang::Utf::ToUtf16(word));
        }
        // Soundness must hold for whichever layout is chosen, not just for a good one, so three
        // iterations per line are enough.
        ExpectSoundLayout(builder.GenerateLayout(words, seed, 3, false, false), words,
                          language + (daily ? " calendar " : " level ") + std::to_string(level));
        // The EXPECT checks do not stop the test, so this ends it at the first bad line instead of
        // repeating the failure for all that follow.
        if (HasFailure()) {
          return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace crosswordtest
