// Tests of the one entry through which the game obtains a fill-words level.
#include "GameLogic/LevelComposer.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComposeFixture.h"
#include "GameLogic/CalendarGameLevelManager.h"
#include "GameLogic/DailyGameLevelManager.h"
#include "GameLogic/RandomHolder/GridTemplateRandomHolder.h"
#include "GameLogic/RowsAhead.h"
#include "GameLogic/StableLevelText.h"
#include "core/QV/DataManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

// Runs LevelComposer end to end and checks what a composition leaves behind: the board and words,
// the analytic record, stored values, sent events and crash reports. A test usually chooses a
// manager through the store, sets the global level, changes a remote setting where needed, and
// composes. That order matters, since the composer reads all three when it is called. Words and
// Layout reduce a level to plain lists, so a test can show that the board stayed while the words
// changed, or the reverse. Daily and calendar levels come through their own entry points and must
// leave the regular level history untouched.
class LevelComposerTest : public composetest::ComposeFixture {
 protected:
  // There is one list per word length from 3 to 12, so index 2 holds the words of 5 letters. The
  // tests of missing lengths and of refused size limits depend on these bounds.
  LevelComposerTest() { UseGameWords(SyntheticWords(3, 12, 40)); }

  static std::vector<std::string> Words(const LevelData& level) {
    std::vector<std::string> words;
    for (const LevelWord& word : level.Words()) {
      words.push_back(word.Word());
    }
    return words;
  }
  // The cells of every word, which a level must cover exactly once.
  static std::vector<std::vector<std::pair<int, int>>> Layout(const LevelData& level) {
    std::vector<std::vector<std::pair<int, int>>> layout;
    for (const LevelWord& word : level.Words()) {
      std::vector<std::pair<int, int>> cells;
      for (const Letter& letter : word.Letters()) {
        cells.emplace_back(letter.Position().X(), letter.Position().Y());
      }
      layout.push_back(cells);
    }
    return layout;
  }
  // Three facts together prove the cover: each cell lies on the board, the letters number side ×
  // side, and no cell repeats. On a side of 3 that means 9 letters in 9 different cells, which
  // leaves no gap. The count alone would miss one cell used twice while another stays empty.
  static void ExpectCoversTheBoardOnce(const LevelData& level) {
    std::set<std::pair<int, int>> cells;
    std::size_t count = 0;
    for (const auto& word : Layout(level)) {
      for (const auto& cell : word) {
        EXPECT_GE(cell.first, 0);
        EXPECT_LT(cell.first, level.GridDimen());
        EXPECT_GE(cell.second, 0);
        EXPECT_LT(cell.second, level.GridDimen());
        cells.insert(cell);
        ++count;
      }
    }
    EXPECT_EQ(count, static_cast<std::size_t>(level.GridDimen() * level.GridDimen()));
    EXPECT_EQ(cells.size(), count) << "no cell twice";
  }
  // Writes the stored value directly because the id is pinned there at its first read. A remote
  // value set after that read would not change the manager.
  void UseManager(const std::string& id) { Store().SetString("level_manager_id", id); }
};

// The ids are compared as a list, so a manager moved within the registry fails the test just as a
// missing one does. The daily and calendar managers are reached only through their own accessors
// and must stay out of this list.
TEST_F(LevelComposerTest, TheRegistryHoldsFourteenManagersUnderTheirOwnIdsInOrder) {
  std::vector<std::string> ids;
  for (const auto& [id, manager] : LevelComposer::LevelManagers()) {
    ids.emplace_back(id);
    EXPECT_EQ(manager->LevelManagerId(), id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"lm_simple", "lm1", "lm2", "debug_lm2", "lm1r", "lm1r_v2_seeds",
                                           "lm_ai_v1", "lm3", "elm1", "elm2", "elm3", "elm1r",
                                           "elm1r_v2_seeds", "elm_ai_v1"}));
  EXPECT_EQ(LevelComposer::SimpleLevelManager().LevelManagerId(), "lm_simple");
  EXPECT_EQ(LevelComposer::dailyGameLevelManager().LevelManagerId(), "lm_daily");
  EXPECT_EQ(LevelComposer::calendarGameLevelManager().LevelManagerId(), "lm_calendar");
}

TEST_F(LevelComposerTest, TheRemoteIdPicksTheManagerExactlyAndAnUnknownOneFallsBackWithAReport) {
  EXPECT_EQ(LevelComposer::CurrentLevelManager().LevelManagerId(), "lm3") << "the default";
  EXPECT_EQ(Store().GetString("level_manager_id"), "lm3") << "pinned at the first read";
  UseManager("lm_ai_v1");
  EXPECT_EQ(LevelComposer::CurrentLevelManager().LevelManagerId(), "lm_ai_v1");
  EXPECT_TRUE(CrashReports("RecordException").empty());

  // The four ids cover a difference in case, a real manager outside the registry, an empty id and
  // an unknown one. The log capture is made anew for each id, so a warning from an earlier round
  // cannot satisfy a later check.
  for (const char* id : {"LM3", "lm_daily", "", "lm4"}) {
    UseManager(id);
    engine::LogCapture capture;
    EXPECT_EQ(LevelComposer::CurrentLevelManager().LevelManagerId(), "lm_simple") << id;
    EXPECT_EQ(CrashReports("RecordException").back(), "Missing level manager for id " + std::string(id));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Missing level manager for id")) << id;
  }
}

TEST_F(LevelComposerTest, TheFirstLevelIsTheFirstPacksFirstAndIsRemembered) {
  // Five seconds pass before the scene is loaded and 2.5 after it. The event must report 2, so the
  // time is counted from the load and not from the start of the run, which would give at least 7.
  engine::SceneManager::Register("Game", [](engine::Scene&) {});
  Run().RunFor(5);
  engine::SceneManager::LoadScene("Game");
  Run().Step();
  Run().RunFor(2.5);
  const LevelData level = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(level.GridDimen(), 3);
  ExpectCoversTheBoardOnce(level);
  EXPECT_EQ(Store().GetInt("PreviousGeneratedGlobalLevelNumber"), 0);
  EXPECT_EQ(Store().GetString("PreviousGeneratedLevelsDimens"), "3");

  const PlayedLevelData& record = level.Analytic().GetGameData();
  EXPECT_EQ(record.packId, "ru_000001");
  EXPECT_EQ(record.levelNumber, 0);
  EXPECT_EQ(record.globalLevel, 0);
  EXPECT_EQ(record.levelManagerId, "lm3");
  EXPECT_EQ(record.levelDescriptor, LevelDescriptor(3, {3, 5}, 2, 0));
  EXPECT_EQ(record.wordCount, static_cast<int>(level.Words().size()));
  EXPECT_EQ(level.Analytic().LevelWordsCount(), record.wordCount);

  // prev_dimens is empty here although the store already holds "3": the event carries the history
  // from before this level was added.
  const std::vector<std::string> events = Sent("level_generated");
  ASSERT_EQ(events.size(), 1u);
  for (const char* fragment : {R"("global_level":0)", R"("board_dimen":3)", R"("level_manager_id":"lm3")",
                               R"("pack_id":"ru_000001")", R"("pack_word":null)", R"("prev_dimens":"")",
                               R"("lang":"ru")", R"("time_since_scene_load":2)"}) {
    EXPECT_NE(events[0].find(fragment), std::string::npos) << fragment << " in " << events[0];
  }
}

TEST_F(LevelComposerTest, SidesAreRememberedNewestFirstOncePerGlobalLevelAndAtMostThirty) {
  UseManager("lm1");
  LevelComposer::ComposeLevelData(FirstPack());
  // Composing the same global level a second time must not add its side again, or replaying a
  // level would push older sides out of the history.
  LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(LevelComposer::PreviousGeneratedLevelsDimens(), std::vector<int>{3}) << "the same level again";

  AtGlobalLevel(1);
  LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(LevelComposer::PreviousGeneratedLevelsDimens(), (std::vector<int>{4, 3}));
  EXPECT_NE(Sent("level_generated").back().find(R"("prev_dimens":"3")"), std::string::npos)
      << "the event reports the sides as they stood before the level";

  // Thirty more sides, 2 to 31, join the 4 and 3 already stored, which makes 32. The cap of thirty
  // drops the two oldest, so 31 is at the front and 2 at the back. The global level stays at 1
  // throughout, so the rule of one side per level is not applied by EnqueueGeneratedDimen itself.
  for (int g = 2; g <= 31; ++g) {
    LevelComposer::EnqueueGeneratedDimen(g);
  }
  const std::vector<int> dimens = LevelComposer::PreviousGeneratedLevelsDimens();
  ASSERT_EQ(dimens.size(), 30u);
  EXPECT_EQ(dimens.front(), 31);
  EXPECT_EQ(dimens.back(), 2);

  // Damaged stored text must not lose the whole history. Empty pieces are skipped, "x" is skipped
  // with a warning that quotes it, and 5 and 6 survive in order.
  Store().SetString("PreviousGeneratedLevelsDimens", "5,,x,6,");
  engine::LogCapture capture;
  EXPECT_EQ(LevelComposer::PreviousGeneratedLevelsDimens(), (std::vector<int>{5, 6}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"x\""));
}

TEST_F(LevelComposerTest, TheSameLevelAndPlayerGiveTheSameBoardAndWordsInEveryRun) {
  UseManager("lm1");
  AtGlobalLevel(20);
  const LevelData first = LevelComposer::ComposeLevelData(FirstPack());
  // The words have to be loaded again after NewRun, but the manager id and global level are not
  // set again. The comparison therefore also relies on those two surviving into the new run.
  NewRun();
  UseGameWords(SyntheticWords(3, 12, 40));
  const LevelData again = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(leveltest::StableText(again), leveltest::StableText(first));
  EXPECT_NE(again.Analytic().GetGameData().gameId, first.Analytic().GetGameData().gameId)
      << "only the play's id is new";

  AtGlobalLevel(21);
  EXPECT_FALSE(LevelComposer::ComposeLevelData(FirstPack()).SameBoard(first));
}

TEST_F(LevelComposerTest, TheFollowingLevelIsCutAheadOnlyWhenPlayCannotChangeItAndEqualsTheInlineOne) {
  // For these managers the descriptor of a coming level is not settled in advance, so they answer
  // null and no board can be prepared ahead for them.
  for (const char* id : {"lm3", "lm_ai_v1", "lm1r", "lm1r_v2_seeds", "elm1", "elm_ai_v1"}) {
    UseManager(id);
    EXPECT_EQ(LevelComposer::CurrentLevelManager().GetLevelDescriptorAhead(20), nullptr) << id;
  }
  UseManager("lm1");
  AbstractLevelManager& manager = LevelComposer::CurrentLevelManager();
  AtGlobalLevel(19);
  LevelComposer::ComposeLevelData(FirstPack());
  const std::shared_ptr<const LevelDescriptor> following = manager.GetLevelDescriptorAhead(20);
  ASSERT_NE(following, nullptr);
  AtGlobalLevel(20);
  // The descriptor foretold while level 19 was current must equal the one asked for once level 20
  // is current. If they differed, the board cut ahead would belong to another level.
  EXPECT_EQ(*following, *manager.GetLevelDescriptor(FirstPack()));
  // Rebuilds the random source from the same pack, level number and descriptor that level 20 will
  // use. Take is asked with that source as well as the descriptor, so both have to agree with the
  // search that was started.
  RandomHolder::GridTemplateRandomHolder holder(FirstPack(), 20, *following);
  GeneratorTries tries;
  EXPECT_TRUE(RowsAhead::Take(*following, 0, holder.NonFilterRandom(), tries).has_value())
      << "composing level 19 started the search level 20 asks for";

  // The same history in both runs; in the second the search ahead is dropped before level 20.
  AtGlobalLevel(19);
  // The Take above already collected the prepared rows, so level 19 is composed once more to start
  // the search again before level 20 is composed.
  LevelComposer::ComposeLevelData(FirstPack());
  AtGlobalLevel(20);
  const LevelData ahead = LevelComposer::ComposeLevelData(FirstPack());
  NewRun();
  UseGameWords(SyntheticWords(3, 12, 40));
  AtGlobalLevel(19);
  LevelComposer::ComposeLevelData(FirstPack());
  lang::Random other(1);
  // Asks for a different descriptor with an unrelated random source. This discards the waiting
  // search, so level 20 has to find its rows inline, and the text must still match the one made
  // from the rows cut ahead.
  RowsAhead::Take(LevelDescriptor(3, {3, 3}, 2, 0), 0, other, tries);
  AtGlobalLevel(20);
  const LevelData composedInline = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(leveltest::StableText(ahead), leveltest::StableText(composedInline));
}

TEST_F(LevelComposerTest, WordsOfTheRecentLevelsAreAvoided) {
  UseManager("lm1");
  AtGlobalLevel(30);
  const std::vector<std::string> unfiltered = Words(LevelComposer::ComposeLevelData(FirstPack()));
  PlayedLevelData recent;
  recent.levelWords = unfiltered;
  // Puts the words just composed into the record of level 23, seven levels before the current 30.
  // The default window reaches that far, so none of them may appear in the next composition.
  StoreRecord(23, 100, recent);
  const std::vector<std::string> filtered = Words(LevelComposer::ComposeLevelData(FirstPack()));
  for (const std::string& word : filtered) {
    EXPECT_EQ(std::count(unfiltered.begin(), unfiltered.end(), word), 0) << word;
  }

  // A window of 6 covers levels 24 to 29 and leaves out 23. The original words must return
  // exactly, which also shows that the setting is read again after earlier compositions.
  SetRemote("exclude_duplicated_words_levels_number", "6");
  EXPECT_EQ(Words(LevelComposer::ComposeLevelData(FirstPack())), unfiltered)
      << "level 23 is seven levels back, beyond the last six";
}

TEST_F(LevelComposerTest, WhenNoBoardFitsTheDescriptorTheSimpleManagerMakesTheLevelAndItIsReported) {
  UseManager("elm1");
  // The entry's key counts levels from one, so 1 means global level 0. The values are grid seed,
  // words seed, side, shortest and longest word, pack word length and gradation. A side of 3 has 9
  // cells, so no path of at least 10 fits. The entry is still accepted, because its limits lie
  // within the word store, and the failure comes only when rows are sought.
  SetRemote("explicit_level_data", "1=11,22,3,10,12,0,2");
  engine::LogCapture quiet;
  const LevelData level = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(level.GridDimen(), 5);
  ExpectCoversTheBoardOnce(level);
  EXPECT_EQ(level.Analytic().GetGameData().levelManagerId, "lm_simple");
  EXPECT_EQ(level.Analytic().GetGameData().levelDescriptor, LevelDescriptor(5, {3, 9}, 2, 0));
  // The report names elm1 and its descriptor, while the level's record names lm_simple and the
  // descriptor really used. The misspelt word in the text is part of the descriptor's output and
  // must match it letter for letter.
  EXPECT_EQ(CrashReports("RecordException"),
            std::vector<std::string>{
                "Can't generate rows for packId: ru_000001 number: 0 With level manager id: elm1 "
                "LevelDescriptor\nBoardDimen 3 | WordSizeLimints Min 10 Max 12 | "
                "DifficultyGradation 2"});
  // Only the side of the level actually delivered is remembered, not the 3 that failed.
  EXPECT_EQ(LevelComposer::PreviousGeneratedLevelsDimens(), std::vector<int>{5});
}

TEST_F(LevelComposerTest, AnExplicitEntryMakesTheSameLevelForEveryPlayer) {
  UseManager("elm1r");
  // Key 31 is global level 30. The loop also composes level 29, which has no entry, to show that
  // the same players would otherwise get different sides. It then returns to 30 for the next
  // player.
  SetRemote("explicit_level_data", "31=101,202,6,3,8,0,3");
  AtGlobalLevel(30);
  std::set<std::string> levels;
  std::set<int> sidesWithoutEntry;
  for (const char* user : {"anna", "boris", "clara", "dmitri", "elena", "fedor"}) {
    QV::DataManager::SetUserID(user);
    const LevelData level = LevelComposer::ComposeLevelData(FirstPack());
    EXPECT_EQ(level.GridDimen(), 6);
    levels.insert(leveltest::StableText(level));
    AtGlobalLevel(29);
    sidesWithoutEntry.insert(LevelComposer::ComposeLevelData(FirstPack()).GridDimen());
    AtGlobalLevel(30);
  }
  EXPECT_EQ(levels.size(), 1u);
  EXPECT_GT(sidesWithoutEntry.size(), 1u) << "without the entry the side depends on the player";

  // Only the second number changes, from 202 to 203. The cells must stay the same while the words
  // differ, so the two seeds must feed separate random sources.
  SetRemote("explicit_level_data", "31=101,203,6,3,8,0,3");
  const LevelData otherWords = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(Layout(otherWords), Layout(LevelComposer::ComposeLevelData(FirstPack())));
  SetRemote("explicit_level_data", "31=101,202,6,3,8,0,3");
  const LevelData pinned = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(Layout(otherWords), Layout(pinned)) << "the grid seed alone decides the board";
  EXPECT_NE(Words(otherWords), Words(pinned)) << "the words seed alone decides the words";
}

TEST_F(LevelComposerTest, AnExplicitPackWordPathWithoutAPackWordGetsAnOrdinaryWord) {
  UseManager("elm1");
  // The sixth value asks for a pack word path of 7 cells, but this pack has no pack word. The path
  // still has to be filled for the board to be covered, and the level must not claim a pack word.
  SetRemote("explicit_level_data", "1=5,6,5,3,9,7,2");
  const LevelData level = LevelComposer::ComposeLevelData(FirstPack());
  EXPECT_EQ(level.GridDimen(), 5);
  ExpectCoversTheBoardOnce(level);
  EXPECT_FALSE(level.PackWord().has_value());
}

TEST_F(LevelComposerTest, ALengthTheWordStoreLacksFailsTheComposition) {
  std::vector<std::vector<std::string>> lists = SyntheticWords(3, 12, 40);
  // Removes the list of 5-letter words, since index 0 holds length 3. Unlike a board that cannot
  // be cut, a missing length has no fallback manager, and the exception reaches the caller.
  lists.erase(lists.begin() + 2);
  UseGameWords(lists);
  UseManager("lm1");
  AtGlobalLevel(5);
  try {
    LevelComposer::ComposeLevelData(FirstPack());
    FAIL() << "the 5 × 5 board has a path of 5 cells";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "There is no words for 5 length!");
  }
}

TEST_F(LevelComposerTest, AnExplicitEntryTheBoardOrTheWordStoreCannotServeIsIgnored) {
  UseManager("elm1");
  // In order: a longest word of 13 when the store ends at 12, a shortest of 2 when it starts at 3,
  // limits the wrong way round, and the sides 1, -4 and 40. Each entry is dropped whole, so the
  // level falls back to elm1's own side of 3 instead of a partly corrected entry.
  for (const char* entry : {"1=1,2,5,3,13,0,2", "1=1,2,5,2,5,0,2", "1=1,2,5,6,4,0,2", "1=1,2,1,3,5,0,2",
                            "1=1,2,-4,3,5,0,2", "1=1,2,40,3,5,0,2"}) {
    SetRemote("explicit_level_data", entry);
    engine::LogCapture capture;
    const LevelData level = LevelComposer::ComposeLevelData(FirstPack());
    EXPECT_EQ(level.GridDimen(), 3) << entry << ": the manager's own first level";
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "explicit_level_data: ignored the entry of level 1"))
        << entry;
  }
}

TEST_F(LevelComposerTest, DailyLevelsAreNewOnEveryCallAndLeaveTheRegularMemoryAlone) {
  std::set<std::string> layouts;
  for (int i = 0; i < 3; ++i) {
    const LevelData level = LevelComposer::ComposeDailyData("daily_game_2024_5_1");
    EXPECT_EQ(level.GridDimen(), 10);
    ExpectCoversTheBoardOnce(level);
    for (const LevelWord& word : level.Words()) {
      EXPECT_GE(word.Letters().size(), 4u);
    }
    const PlayedLevelData& record = level.Analytic().GetGameData();
    EXPECT_EQ(record.gameId, "daily_game");
    EXPECT_EQ(record.levelManagerId, "lm_daily");
    EXPECT_EQ(record.packId, "daily_game_2024_5_1");
    EXPECT_EQ(record.levelDescriptor, LevelDescriptor(10, {4, 12}, 3, 0));
    // The stable text leaves out the game id and the clock, so three different texts mean that the
    // boards or words themselves differ.
    layouts.insert(leveltest::StableText(level));
  }
  EXPECT_EQ(layouts.size(), 3u);
  EXPECT_FALSE(Store().HasKey("PreviousGeneratedGlobalLevelNumber"));
  EXPECT_FALSE(Store().HasKey("PreviousGeneratedLevelsDimens"));
  ASSERT_EQ(Sent("level_generated").size(), 3u);
  EXPECT_NE(Sent("level_generated")[0].find(R"("prev_dimens":"")"), std::string::npos);

  // With no word longer than 9, the upper limit drops from 12 to 9 while the lower stays 4.
  // Otherwise the generator could cut paths that no word fills.
  UseGameWords(SyntheticWords(3, 9, 40));
  EXPECT_EQ(LevelComposer::dailyGameLevelManager().GetLevelDescriptor("")->WordSizeLimits(),
            WordSizeLimits(4, 9));
}

TEST_F(LevelComposerTest, ACalendarDayKeepsItsBoardAndDrawsItsWordsAnew) {
  const LevelData first = LevelComposer::ComposeCalendarData("calendar_meta_2024_3_7");
  const LevelData second = LevelComposer::ComposeCalendarData("calendar_meta_2024_3_7");
  EXPECT_EQ(first.GridDimen(), second.GridDimen());
  // The day's id fixes the side and every path, so a player who returns to a day finds the same
  // board. The words do not follow from the id alone.
  EXPECT_EQ(Layout(first), Layout(second));
  EXPECT_NE(Words(first), Words(second));
  ExpectCoversTheBoardOnce(first);
  EXPECT_EQ(first.Analytic().GetGameData().gameId, "calendar_game");
  EXPECT_EQ(first.Analytic().GetGameData().levelManagerId, "lm_calendar");

  std::set<int> sides;
  // Twenty different days are enough for each side of the default range 4 to 6 to turn up, and
  // none outside it.
  for (int day = 1; day <= 20; ++day) {
    sides.insert(
        LevelComposer::ComposeCalendarData("calendar_meta_2024_3_" + std::to_string(day)).GridDimen());
  }
  EXPECT_EQ(sides, (std::set<int>{4, 5, 6}));
  EXPECT_FALSE(Store().HasKey("PreviousGeneratedLevelsDimens"));
}

TEST_F(LevelComposerTest, TheCalendarWidthRangeIsReadLiveAndABadOneGivesFourToSix) {
  struct Case {
    const char* text;
    std::pair<int, int> range;
    bool error;
  };
  // Reversed bounds are swapped, spaces are trimmed and a third number is ignored. A missing,
  // empty or unreadable bound, a zero, or a far too large upper bound rejects the whole value,
  // gives 4 to 6 and logs an error. An empty piece is an error here, unlike in the stored list of
  // sides, where it is skipped.
  for (const Case& c : {Case{"4,6", {4, 6}, false}, Case{"6,4", {4, 6}, false},
                        Case{" 5 , 8 ,9", {5, 8}, false}, Case{"7,7", {7, 7}, false}, Case{"5", {4, 6}, true},
                        Case{"a,6", {4, 6}, true}, Case{"4,,6", {4, 6}, true}, Case{"0,2", {4, 6}, true},
                        Case{"3,2147483647", {4, 6}, true}, Case{"", {4, 6}, true}}) {
    SetRemote("calendar_game_width_range", c.text);
    engine::LogCapture capture;
    EXPECT_EQ(CalendarGameLevelManager::WidthRange(), c.range) << c.text;
    EXPECT_EQ(capture.Contains(engine::LogLevel::Error, "Wrong calendar width! "), c.error) << c.text;
  }
  SetRemote("calendar_game_width_range", "7,7");
  EXPECT_EQ(LevelComposer::ComposeCalendarData("calendar_meta_2024_3_9").GridDimen(), 7);
}

}  // namespace
