// The game screen: which level a show plays, saving and resuming it, and the end of a solved level.
#include <gtest/gtest.h>

#include "GameLogic/StableLevelText.h"
#include "GameScreenFixture.h"
#include "core/UnreadableText.h"
#include "engine/JsonFields.h"
#include "game/PauseDialog.h"

namespace gametest {
namespace {

// Only the found words are set; the other three lists stay empty. The words are not checked
// against the level here, so a test can also build a state with a word the level lacks, such as
// "zebra".
LevelState StateWithFound(std::vector<std::string> found) {
  return LevelState(FixtureLevel(), std::move(found), {}, {}, {});
}

class GameDialogTest : public GameScreenFixture {
 protected:
  static std::string MasksText(const std::vector<MaskableWord>& words) {
    std::string text;
    for (const MaskableWord& word : words) {
      text += engine::ToJsonText(word);
    }
    return text;
  }
  // The stored text with the collector's game id and clock marked, the same on every run.
  std::string StoredText(const std::string& key) const {
    // ordered_json keeps the keys in their stored order; the plain json type would sort them and
    // hide a change of order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(store->GetString(key));
    leveltest::StabiliseCollectors(json);
    return json.dump();
  }
  // Found flag, hint flag and tile colour of every cell, row by row.
  std::vector<std::string> BoardPicture() const {
    std::vector<std::string> cells;
    for (int x = 0; x < grid->GridDimen(); ++x) {
      for (int y = 0; y < grid->GridDimen(); ++y) {
        const GameCellBase* cell = grid->CellAt(x, y);
        const engine::Color c = cell->TileColor();
        cells.push_back(std::string(cell->IsFound() ? "F" : "-") + (cell->IsHinted() ? "H" : "-") + " " +
                        std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
      }
    }
    return cells;
  }
};

TEST_F(GameDialogTest, EachShowPlaysTheLevelItsStateAndPackCallFor) {
  struct Case {
    const char* what;
    GameState state;
    bool secondPack;
    bool tutorialShown;
    const char* savedUnder;  // "" none, "pack" the shown pack, "day" the calendar day
    const char* source;      // the level source asked, or "" for the saved level
    std::size_t restoredWords;
  };
  // Rows one and three both have a saved state and an unshown tutorial. They differ in the pack,
  // and the tutorial is forced on the first pack but not on the second. The last two rows differ
  // in where the state lies: under the day it is resumed, under the pack it is ignored.
  const std::vector<Case> cases{
      {"tutorial forced over a saved state", GameState::Regular, false, false, "pack", "tutorial", 0},
      {"saved state once the tutorial was shown", GameState::Regular, false, true, "pack", "", 1},
      {"a later pack ignores the tutorial", GameState::Regular, true, false, "pack", "", 1},
      {"nothing saved composes", GameState::Regular, true, true, "", "regular", 0},
      {"daily never reads a saved state", GameState::Daily, true, true, "pack", "daily", 0},
      {"calendar reads the selected day", GameState::Calendar, true, true, "day", "", 1},
      {"calendar ignores the pack's state", GameState::Calendar, true, true, "pack", "calendar", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pack = c.secondPack ? SecondPack() : FirstPack();
    // Both keys are cleared because the rows share one store: a state left by an earlier row would
    // be resumed where this row expects a fresh level.
    DataManager::ClearLevelState(pack);
    DataManager::ClearLevelState(CalendarPackId());
    if (std::string(c.savedUnder) == "pack") {
      DataManager::SaveLevelState(pack, StateWithFound({"cat"}), false);
    } else if (std::string(c.savedUnder) == "day") {
      DataManager::SaveLevelState(CalendarPackId(), StateWithFound({"cat"}), false);
    }
    StoreTutorialFlags(c.tutorialShown, true, true);
    calls.clear();
    const int calendarGames = DataManager::CalendarGamesPlayed();
    ShowLevel(c.state, pack);
    const std::string source = c.source;
    // A calendar show is given a pack like the others, but its level is stored and asked for under
    // the id of the calendar day.
    const std::string askedId = c.state == GameState::Calendar ? CalendarPackId() : pack;
    EXPECT_EQ(calls,
              source.empty() ? std::vector<std::string>{} : std::vector<std::string>{source + " " + askedId});
    EXPECT_EQ(grid->GetFoundWords().size(), c.restoredWords);
    EXPECT_EQ(grid->GridDimen(), source == "tutorial" ? 3 : 4);
    // A freshly composed calendar level counts as a game played. Resuming the day's saved level
    // adds 0, so reopening a day does not count it twice.
    EXPECT_EQ(DataManager::CalendarGamesPlayed() - calendarGames, source == "calendar" ? 1 : 0);
  }
}

TEST_F(GameDialogTest, RegularShowsNameTheNextLevelAndOtherStatesNone) {
  PacksDataManager::SetPackProgress(FirstPack(), 2, true);
  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_EQ(levelNumber->GetText(),
            engine::Localization::Format("Level N", PacksDataManager::LastAvailableGlobalLevelNumber() + 1));
  EXPECT_TRUE(levelNumber->gameObject().ActiveSelf());
  EXPECT_FALSE(levelNumberShort->gameObject().ActiveSelf());
  // The daily show comes second on the same dialog, so the labels have to be emptied, not just
  // left alone, or the regular level's text would remain.
  ShowLevel(GameState::Daily, FirstPack());
  EXPECT_EQ(levelNumber->GetText(), "");
  EXPECT_EQ(levelNumberShort->GetText(), "");
}

TEST_F(GameDialogTest, SavedLevelStateHasItsStoredForm) {
  GameDialog::Sources().regular = [](std::string_view id) { return CollectedLevel(std::string(id)); };
  ShowLevel(GameState::Regular, SecondPack());
  DragCells(FixtureWords()[0]);
  // The match is exact, key order included. "_char" holds character codes, so "cat" is 99, 97,
  // 116. avgWordLength is 16 letters over 5 words, 3.2. The masks "PO__", "P__" and "S__" come
  // from the automatic hints, "CAT" from the drag. smallWordsList has its own order, starting with
  // the longest word, while levelData keeps the order of the level.
  EXPECT_EQ(
      StoredText("LevelStateFor" + SecondPack()),
      R"({"levelData":{"gridDimen":4,"words":[)"
      R"({"word":"cat","letters":[{"_char":99,"position":{"x":0,"y":0}},{"_char":97,"position":{"x":0,"y":1}},)"
      R"({"_char":116,"position":{"x":0,"y":2}}]},)"
      R"({"word":"pop","letters":[{"_char":112,"position":{"x":1,"y":0}},{"_char":111,"position":{"x":1,"y":1}},)"
      R"({"_char":112,"position":{"x":1,"y":2}}]},)"
      R"({"word":"pops","letters":[{"_char":112,"position":{"x":0,"y":3}},{"_char":111,"position":{"x":1,"y":3}},)"
      R"({"_char":112,"position":{"x":2,"y":3}},{"_char":115,"position":{"x":3,"y":3}}]},)"
      R"({"word":"dog","letters":[{"_char":100,"position":{"x":2,"y":0}},{"_char":111,"position":{"x":2,"y":1}},)"
      R"({"_char":103,"position":{"x":2,"y":2}}]},)"
      R"({"word":"sun","letters":[{"_char":115,"position":{"x":3,"y":0}},{"_char":117,"position":{"x":3,"y":1}},)"
      R"({"_char":110,"position":{"x":3,"y":2}}]}],"packWord":null,)"
      R"("analytic":{"acceptedWordsCount":1,"acceptedWordsInputTime":0,"alreadyFilledAcceptedWords":0,)"
      R"("currentMistakeStrike":0,"gameData":{"packId":"ru_000002","acceptedWordsInputTime":0,)"
      R"("acceptedWordsCount":0,"gameId":"<game id>","avgWordLength":3.2,"levelTime":0,"maxMistakeStrike":0,)"
      R"("alreadyFilledAcceptedWords":0,"levelWordsInputTime":0,"mistakesAmount":0,"wordCount":5,)"
      R"("isWasActionTimeReset":false,"levelWords":[],"globalLevel":1,"levelNumber":0,"tries":0,)"
      R"("levelDescriptor":{"boardDimen":4,"wordSizeLimits":{"maxWordSize":4,"minWordSize":3},)"
      R"("difficultyGradation":1,"wordListSeedSalt":0},"levelManagerId":"lm3","packWord":""},)"
      R"("isWasActionTimeReset":false,"lastActionTime":"<ticks>","levelTime":0,"levelWordInWrongPosition":[],)"
      R"("levelWordsInputTime":0,"maxMistakeStrike":0,"mistakesAmount":0,)"
      R"("levelWords":["cat","pop","pops","dog","sun"]}},)"
      R"("levelWords":["cat"],"accidentallyAppearedWords":[],"hintedPositions":[],)"
      R"("smallWordsList":[{"text":"POPS","mask":"PO__"},{"text":"POP","mask":"P__"},{"text":"SUN","mask":"S__"},)"
      R"({"text":"CAT","mask":"CAT"},{"text":"DOG","mask":"___"}]})");
}

TEST_F(GameDialogTest, TheAutomaticHintsFollowTheLastFetchedRemoteValues) {
  AutoHintSettings everything = AutoHintSettings::Shipped();
  // With each minimum equal to its maximum no range is left to pick from, and the values are high
  // enough to open every letter of all five words.
  everything.minWords = everything.maxWords = 100;
  everything.minFrom = everything.maxFrom = everything.minTo = everything.maxTo = 100;
  AutoHintSettings laterLevels = AutoHintSettings::Shipped();
  laterLevels.levelStart = 5;
  struct Case {
    const char* what;
    std::optional<AutoHintSettings> fetched;
    std::vector<std::string> masks;
  };
  // The masks follow the order of the word list: POPS, POP, SUN, CAT, DOG. The last row expects
  // closed words where the first expects open letters: without fetched values the shipped ones do
  // not step in.
  for (const Case& c : {Case{"shipped", AutoHintSettings::Shipped(), {"PO__", "P__", "S__", "___", "___"}},
                        Case{"every letter", everything, {"POPS", "POP", "SUN", "CAT", "DOG"}},
                        Case{"from level 5 on", laterLevels, {"____", "___", "___", "___", "___"}},
                        Case{"never fetched", std::nullopt, {"____", "___", "___", "___", "___"}}}) {
    // Deletes the saved level along with the fetched values. Otherwise the next show would resume
    // the level with the masks of the previous row, and the last row would still find the settings
    // of the one before.
    store->DeleteAll();
    if (c.fetched) {
      StoreFetchedAutoHints(*store, *c.fetched);
    }
    ShowLevel(GameState::Regular, SecondPack());
    std::vector<std::string> masks;
    for (const MaskableWord& word : list->MaskableWords()) {
      masks.push_back(word.mask);
    }
    EXPECT_EQ(masks, c.masks) << c.what;
  }
}

TEST_F(GameDialogTest, AResumedLevelLooksAndAnswersAsItWasLeft) {
  ShowLevel(GameState::Regular, SecondPack());
  DragCells(FixtureWords()[0]);
  DragCells(FixtureWords()[4]);
  DragCells({{2, 2}, {2, 0}});  // "god", an extra dictionary word paid with coins
  grid->RestoreHints({{1, 0}});
  dialog->OnHintUsed();
  scenario.Step(30);
  const std::vector<std::string> board = BoardPicture();
  const std::vector<MaskableWord> masks = list->MaskableWords();
  const std::string saved = store->GetString("LevelStateFor" + SecondPack());

  // Another pack is shown in between, so that the second show has to rebuild the level from the
  // store and cannot pass on cells left on the board.
  ShowLevel(GameState::Regular, FirstPack());
  ShowLevel(GameState::Regular, SecondPack());

  EXPECT_EQ(grid->GetFoundWords(), (std::vector<std::string>{"cat", "sun"}));
  EXPECT_EQ(BoardPicture(), board);
  EXPECT_EQ(MasksText(list->MaskableWords()), MasksText(masks));
  EXPECT_EQ(store->GetString("LevelStateFor" + SecondPack()), saved);
  // Clears any message still on screen, so the "GOD" looked for below has to come from the next
  // drag. A repeated extra word is answered with a message, which shows that the extra words were
  // restored too.
  GridMessage::HideInternal(true);
  DragCells({{2, 2}, {2, 0}});
  EXPECT_NE(MessageText().find("GOD"), std::string::npos);
}

// A level the grid would refuse is refused at load, so that the board is never left empty at every start.
TEST_F(GameDialogTest, AnUnusableSavedLevelIsKeptAsideAndAFreshOneComposed) {
  LevelState foreign = StateWithFound({"zebra"});
  auto word = [](std::string text, std::vector<LetterPosition> cells) {
    return LevelWord(std::move(text), cells);
  };
  auto fixtureWith = [](const std::vector<LevelWord>& words) {
    return engine::ToJsonText(LevelState(LevelData(4, words, std::nullopt), {}, {}, {}, {}));
  };
  const std::string sharedCell =
      fixtureWith({word("cat", {{0, 0}, {0, 1}, {0, 2}}), word("pop", {{0, 2}, {1, 1}, {1, 2}})});
  std::string shortCells = fixtureWith({word("cat", {{0, 0}, {0, 1}, {0, 2}})});
  // The stored text is edited to get a word of four letters on three cells. The search includes
  // the quotes, so the five characters replaced are exactly the quoted word.
  shortCells.replace(shortCells.find("\"cat\""), 5, "\"cats\"");
  // The two copies of "cat" lie on separate cells, so it is the repeated word and not a shared
  // cell that must be refused.
  const std::string twice =
      fixtureWith({word("cat", {{0, 0}, {0, 1}, {0, 2}}), word("cat", {{1, 0}, {1, 1}, {1, 2}})});
  for (const std::string& text :
       {std::string("{not json"), engine::ToJsonText(foreign), sharedCell, shortCells, twice}) {
    SCOPED_TRACE(text);
    store->DeleteKey("LevelStateFor" + SecondPack() + std::string(UnreadableText::Suffix));
    store->SetString("LevelStateFor" + SecondPack(), text);
    calls.clear();
    ShowLevel(GameState::Regular, SecondPack());
    EXPECT_EQ(calls, std::vector<std::string>{"regular " + SecondPack()});
    EXPECT_EQ(store->GetString("LevelStateFor" + SecondPack() + std::string(UnreadableText::Suffix)), text);
    EXPECT_GT(grid->GridDimen(), 0) << "the fresh level is on the board";
  }
}

TEST_F(GameDialogTest, ACompositionFailureStillGivesAPlayableLevel) {
  GameDialog::Sources().regular = [](std::string_view) -> LevelData { throw std::runtime_error("no rows"); };
  ShowLevel(GameState::Regular, SecondPack());
  // The exception must not leave ShowLevel. The board is then 3 wide, as with the tutorial level,
  // and not 4 as with the fixture level.
  EXPECT_EQ(grid->GridDimen(), 3);
}

TEST_F(GameDialogTest, EachFoundWordReportsItsMiddleCell) {
  std::vector<engine::Vector2> points;
  auto s = GameDialog::OnLevelWordSubmitted().Subscribe([&](engine::Vector2 p) { points.push_back(p); });
  ShowLevel(GameState::Daily, SecondPack());
  DragCells(FixtureWords()[0]);
  DragCells(FixtureWords()[2]);
  ASSERT_EQ(points.size(), 2U);
  // The middle is the cell at (length - 1) / 2 in whole numbers. For "cat" that is 2 / 2 = 1, cell
  // (0, 1). For "pops" it is 3 / 2 = 1, so the earlier of the two middle cells, (1, 3), is
  // reported.
  EXPECT_EQ(points[0], At(0, 1));
  EXPECT_EQ(points[1], At(1, 3));
}

TEST_F(GameDialogTest, ASolvedRegularLevelAdvancesThePackBeforeThePopupAndClearsBeforeTheEvent) {
  // A start level far ahead keeps the end on the end-of-level popup; the tests that set 0 go
  // through the oxygen popup instead.
  DataManager::SetPlantsStartLevel(100);
  const int piggy = DataManager::PiggyBankDeposit();
  const int progress = PacksDataManager::GetPackProgress(FirstPack());
  std::vector<bool> savedAtEvent;
  // Reads the store inside the event itself, because a check after the run could not tell whether
  // the state was cleared before or after the event.
  auto s = GameDialog::OnLevelSolvedEvent().Subscribe(
      [&] { savedAtEvent.push_back(Saved(FirstPack()).has_value()); });
  ShowLevel(GameState::Regular, FirstPack());
  calls.clear();
  SolveAll();
  EXPECT_TRUE(calls.empty());
  scenario.RunFor(1.1);
  EXPECT_EQ(calls,
            (std::vector<std::string>{
                "battle pass", "end popup " + FirstPack() + " 5 progress " + std::to_string(progress + 1),
                "solved", "level_complete_1"}));
  EXPECT_EQ(savedAtEvent, std::vector<bool>{false});
  EXPECT_EQ(DataManager::PiggyBankDeposit(), piggy + 25);
  scenario.RunFor(0.6);
  EXPECT_EQ(fade->Alpha(), 0.0F) << "the board fades out under the popup";
  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_EQ(fade->Alpha(), 1.0F) << "and in again at the next show";
}

TEST_F(GameDialogTest,
       WithTheStandInNeighboursASolvedLevelStoresItsRecordAndLeadsThroughThePopupToTheNextOne) {
  // Takes out the neighbours that write to calls, so "battle pass" and "level_complete_1" are
  // absent from the lists expected below.
  GameScreenNeighbours::Use(nullptr);
  GameDialog::Sources().regular = [this](std::string_view id) {
    calls.push_back("regular " + std::string(id));
    return CollectedLevel(std::string(id));
  };
  for (int plantsStart : {100, 0}) {
    SCOPED_TRACE(plantsStart == 0 ? "through the oxygen popup" : "through the end-of-level popup");
    DataManager::SetPlantsStartLevel(plantsStart);
    const std::string pack = PacksDataManager::LastUnlockedPackId();
    const int progress = PacksDataManager::GetPackProgress(pack);
    ShowLevel(GameState::Regular, pack);
    SolveAll();
    calls.clear();
    scenario.RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "end popup " + pack + " 5 progress " + std::to_string(progress + 1), "solved"}));
    EXPECT_EQ(PacksDataManager::GetPackProgress(pack), progress + 1);
    // The record is looked up with the progress from before the solve: the level played had that
    // index, and progress + 1 already names the next one.
    const PlayedLevelData* record =
        PlayedLevelsDataManager::GetPlayedLevelDataById(PlayedLevelData::GetLocalLevelId(pack, progress));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->acceptedWordsCount, 5);
    ASSERT_TRUE(EndGameDialog::IsVisible());
    calls.clear();
    EndGameDialog::Instance()->OnNextClick();
    scenario.RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"regular " + PacksDataManager::LastUnlockedPackId()}));
    EXPECT_FALSE(EndGameDialog::IsVisible());
    EXPECT_TRUE(grid->GetFoundWords().empty());
    EXPECT_FALSE(dialog->IsEndingLevel());
  }
}

TEST_F(GameDialogTest, AnAlreadySolvedSavedLevelEndsAtOnce) {
  DataManager::SaveLevelState(FirstPack(), StateWithFound({"cat", "pop", "pops", "dog", "sun"}), false);
  DataManager::SetPlantsStartLevel(0);
  ShowLevel(GameState::Regular, FirstPack());
  scenario.RunFor(1.1);
  // Nothing is solved by hand here: showing the level is enough to start its end. The list is not
  // cleared in this test, so it also proves that no level source was asked.
  EXPECT_EQ(calls, (std::vector<std::string>{"battle pass", "oxygen popup " + FirstPack(), "solved",
                                             "level_complete_1"}));
}

TEST_F(GameDialogTest, ACalendarSolveKeepsTheDaysStateAndOpensTheCalendar) {
  const int progress = PacksDataManager::GetPackProgress(SecondPack());
  ShowLevel(GameState::Calendar, SecondPack());
  calls.clear();
  SolveAll();
  scenario.RunFor(1.1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(CalendarEntered());
  // An ASSERT, since the next line dereferences the optional. The state must survive the solve
  // with all five words, whereas a solved regular level has its state cleared.
  ASSERT_TRUE(Saved(CalendarPackId()));
  EXPECT_EQ(Saved(CalendarPackId())->levelWords.size(), 5U);
  EXPECT_FALSE(Saved(SecondPack()));
  EXPECT_EQ(PacksDataManager::GetPackProgress(SecondPack()), progress);
}

TEST_F(GameDialogTest, ANewShowDuringTheWaitStopsTheLevelEnd) {
  ShowLevel(GameState::Regular, SecondPack());
  SolveAll();
  // The second show arrives while the end of the first level is still waiting. The run of 1.5 s is
  // longer than the 1.1 s that suffice in the tests above, so a late end would be seen.
  ShowLevel(GameState::Regular, FirstPack());
  calls.clear();
  scenario.RunFor(1.5);
  EXPECT_TRUE(calls.empty());
}

TEST_F(GameDialogTest, ThePauseShowsTheTextsOfTheStateAndItsExitLeadsOnByState) {
  struct Case {
    GameState state;
    bool exit;
    const char* message;
    std::vector<std::string> after;
  };
  // The daily state has its own message; the calendar shares the regular one. The exit from the
  // calendar leaves calls empty and is seen through CalendarEntered instead. The continue row
  // shows that closing the dialog alone leads nowhere.
  const std::vector<Case> cases{
      {GameState::Regular, true, "Pause dialog message", {"main menu"}},
      {GameState::Regular, false, "Pause dialog message", {}},
      {GameState::Daily, true, "Pause dialog daily message", {"main menu"}},
      {GameState::Calendar, true, "Pause dialog message", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + (c.exit ? " exit" : " continue"));
    ShowLevel(c.state, SecondPack());
    calls.clear();
    dialog->OnBackPressed();
    PauseDialog* pause = PauseDialog::Instance();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Title()->GetText(), engine::Localization::Translate("Pause dialog title"));
    EXPECT_EQ(pause->Message()->GetText(), engine::Localization::Translate(c.message));
    scenario.RunFor(1);
    if (c.exit) {
      pause->OnExitClick();
    } else {
      pause->OnContinueClick();
    }
    scenario.RunFor(1);
    EXPECT_EQ(calls, c.after);
    EXPECT_EQ(CalendarEntered(), c.state == GameState::Calendar && c.exit);
  }
}

}  // namespace
}  // namespace gametest
