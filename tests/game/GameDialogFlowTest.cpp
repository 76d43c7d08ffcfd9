// What the game screen hands over around a show and a level end, in order: the daily clock, banners, the
// video offer, tutorials, the calendar's events, the play record, and the debug hooks; and the
// level's statistics kept across a resume.
#include <gtest/gtest.h>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Analytics/SpecialPlayedLevelAnalyst.h"
#include "GameScreenFixture.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/CompleteDailyGameDialog.h"
#include "services/ServiceCallLog.h"
#include "shell/Coins.h"
#include "shell/ResourceAnimatedObject.h"
#include "shell/ResourceAnimator.h"
#include "support/SentEvents.h"

namespace gametest {
namespace {

// Takes the game screen through shows, drags and level ends and checks what it passes on to its
// surroundings. The screen's calls are logged in order in `calls` and `extras`, while events,
// saved level states and play records are read back from where they were sent or stored. Tests
// that need particular level data or statistics replace a function in GameDialog::Sources() before
// the show, because the show asks it for the level. Many checks sit on either side of a timed
// wait, so the order of drag, wait and check matters.
class GameDialogFlowTest : public GameScreenFixture {
 protected:
  // The payloads of the analytics events of that name sent so far, in order.
  static std::vector<std::string> Sent(const std::string& name) {
    return testing_support::SentEventPayloads(name);
  }
  // Returns a copy of the statistics, since the state they are read from is local to this method.
  // The result is empty when nothing is saved under the key.
  std::optional<PlayedLevelAnalyst> SavedCollector(const std::string& key) const {
    std::optional<LevelState> state = Saved(key);
    return state ? std::optional(state->levelData.Analytic()) : std::nullopt;
  }
};

TEST_F(GameDialogFlowTest, EachShowStartsTheExtrasOfItsState) {
  struct Case {
    const char* what;
    GameState state;
    int progress;  // of the first pack, which is the newest one
    bool tutorialShown;
    std::vector<std::string> extras;
    const char* tutorial;  // "first", "bonus" or "" for the one that starts
  };
  const std::string offer = "offer 20 45 120 60";
  const std::vector<Case> cases{
      {"first level, tutorial due", GameState::Regular, 0, false, {}, "first"},
      {"first level, tutorial seen", GameState::Regular, 0, true, {}, "bonus"},
      {"second level: the offer, no banner yet", GameState::Regular, 1, true, {offer}, "bonus"},
      {"third level: banner and offer",
       GameState::Regular,
       2,
       true,
       {"banner game_banner 0.5", offer},
       "bonus"},
      {"daily", GameState::Daily, 2, true, {"banner daily_game_banner 0.5"}, ""},
      {"calendar before any finished level", GameState::Calendar, 0, true, {}, ""},
      {"calendar again: the last flower goes first", GameState::Calendar, 2, true, {offer}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PacksDataManager::SetPackProgress(FirstPack(), c.progress, true);
    // Without this a later calendar case could resume the state of an earlier one.
    DataManager::ClearLevelState(CalendarPackId());
    // The second flag marks the bonus tutorial as not yet seen in every case, so that finding it
    // seen after the show proves that this show started it.
    StoreTutorialFlags(c.tutorialShown, false, true);
    // Cleared after the setup, so that the log holds only what the show itself starts.
    extras.clear();
    dialog->ShowInternal(c.state, FirstPack(), true);
    EXPECT_EQ(extras, c.extras);
    EXPECT_EQ(dailyTimer->gameObject().ActiveSelf(), c.state == GameState::Daily) << "the daily clock";
    const std::string started = c.tutorial;
    EXPECT_EQ(tutorials.tutorial->tutorialContainer->ActiveSelf(), started == "first");
    EXPECT_EQ(BonusTutorial::WasShown(), started == "bonus");
    // Marks every tutorial as seen and hides the first one, then lets delayed work run out, so
    // that no case affects the next.
    StoreTutorialFlags(true, true, true);
    tutorials.tutorial->tutorialContainer->SetActive(false);
    scenario.RunFor(1.1);
  }
}

TEST_F(GameDialogFlowTest, ACalendarDayReportsItsStartOnceAndItsFinishWithTheSameIndex) {
  DataManager::SetGameSessionID("session-1");
  DataManager::SetSelectedCalendarDate(lang::DateTime(2026, 3, 7));
  // With four games played before, this day gets index 4 + 1 = 5. The finish event must repeat 5,
  // although the stored count has already been raised by then.
  DataManager::SetCalendarGamesPlayed(4);
  // Payloads are compared as text, so the order of the keys and the date form, day.month.year
  // without leading zeros, are part of the check.
  const std::string expected = R"({"session_uuid":"session-1","game_mode":"calendar","level_index":5,)"
                               R"("level_date":"7.3.2026","level_payment_type":"rewarded_video"})";
  ShowLevel(GameState::Calendar, SecondPack());
  DragCells(FixtureWords()[0]);
  // The word just found left a saved state, so this second show resumes the day and must not
  // report or count another start.
  ShowLevel(GameState::Calendar, SecondPack());
  EXPECT_EQ(Sent("start_level"), std::vector<std::string>{expected})
      << "a day with a saved state starts none";
  EXPECT_EQ(DataManager::CalendarGamesPlayed(), 5);
  calls.clear();
  // Starts at 1 because word 0 was found before the resume and is still found.
  for (std::size_t i = 1; i < FixtureWords().size(); ++i) {
    DragCells(FixtureWords()[i]);
  }
  scenario.RunFor(1.1);
  EXPECT_EQ(Sent("finish_level"), std::vector<std::string>{expected});
  // A finished calendar day leads to the calendar and not to the "solved" call that a regular
  // level end makes.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(CalendarEntered());
}

TEST_F(GameDialogFlowTest, TheLastWordStopsTheVideoOffer) {
  // At this progress a regular show starts the video offer, as the table of cases above has it, so
  // there is one to stop.
  PacksDataManager::SetPackProgress(FirstPack(), 2, true);
  ShowLevel(GameState::Regular, SecondPack());
  // Stops one short of the end: with five words it drags indexes 0 to 3, and the offer must still
  // be running.
  for (std::size_t i = 0; i + 1 < FixtureWords().size(); ++i) {
    DragCells(FixtureWords()[i]);
  }
  EXPECT_EQ(std::count(extras.begin(), extras.end(), "offer stopped"), 0);
  DragCells(FixtureWords().back());
  EXPECT_EQ(std::count(extras.begin(), extras.end(), "offer stopped"), 1);
}

TEST_F(GameDialogFlowTest, ExtraCoinsWaitForTheirTutorialWhenItShows) {
  // Makes the drag from (2, 2) to (2, 0) an extra word, one that is not among the level's own.
  dictionary.insert("god");
  for (bool tutorialShows : {false, true}) {
    SCOPED_TRACE(tutorialShows ? "tutorial shows" : "no tutorial");
    StoreTutorialFlags(true, true, !tutorialShows);
    // The second pass needs a new level, since a resumed one would already hold the extra word.
    DataManager::ClearLevelState(SecondPack());
    ShowLevel(GameState::Regular, SecondPack());
    const int coins = DataManager::Coins();
    DragCells({{2, 2}, {2, 0}});
    EXPECT_TRUE(FoundAccidentallyAppearedWordTutorial::WasShown());
    EXPECT_EQ(tutorials.extraCoinsTutorial->container->ActiveSelf(), tutorialShows);
    // Without the tutorial the three coins are added during the drag. With it the balance is
    // unchanged here and has risen by three 0.25 seconds later.
    EXPECT_EQ(DataManager::Coins(), tutorialShows ? coins : coins + 3);
    scenario.RunFor(0.25);
    EXPECT_EQ(DataManager::Coins(), coins + 3);
  }
}

TEST_F(GameDialogFlowTest, TheExtraCoinsTutorialShowsACopyOfTheCoinCounterWithItsAmount) {
  dictionary.insert("god");
  ResourceAnimatedObject::RegisterTemplate();
  engine::GameObject::Create("Animator", &dialog->gameObject()).AddComponent<ResourceAnimator>();
  engine::GameObject& pill = Coins::CreatePill(dialog->gameObject()).gameObject();
  // Enabled again now that it is set up, so it reads the coins as the screen's show would make it.
  pill.SetActive(false);
  pill.SetActive(true);
  StoreTutorialFlags(true, true, false);
  ShowLevel(GameState::Regular, SecondPack());
  // Read before the extra word is found, because the copy must first show the old amount.
  const std::string amount =
      engine::GameObject::Find("Screen/Game/Coins/Amount")->GetComponent<engine::Text>()->GetText();
  // Two empty texts would also compare equal further down.
  ASSERT_FALSE(amount.empty());
  DragCells({{2, 2}, {2, 0}});
  // Short enough that the coins have not landed yet, so the copy is seen with the earlier amount.
  scenario.RunFor(0.15);
  const engine::GameObject* copy =
      engine::GameObject::Find("Screen/Game/Extra coins tutorial/Container/Coins (tutorial)");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetComponent<engine::Image>(), nullptr);
  EXPECT_EQ(copy->GetComponent<engine::Image>()->SpriteName(), "pill");
  const engine::GameObject* copiedAmount =
      engine::GameObject::Find("Screen/Game/Extra coins tutorial/Container/Coins (tutorial)/Amount");
  ASSERT_NE(copiedAmount, nullptr);
  EXPECT_EQ(copiedAmount->GetComponent<engine::Text>()->GetText(), amount);
  EXPECT_EQ(copy->GetComponent<engine::Button>(), nullptr) << "the copy cannot be pressed";
  scenario.RunFor(3);
  EXPECT_EQ(copiedAmount->GetComponent<engine::Text>()->GetText(), std::to_string(DataManager::Coins()))
      << "the extra word's coins land in the copy";
}

TEST_F(GameDialogFlowTest, ThePlayRecordIsStoredWhenTheEndPopupHasShown) {
  DataManager::SetPlantsStartLevel(100);
  // Both sources are replaced so that each level carries a statistics collector under the
  // requested id. The daily one reuses the fixture's board and words with a collector of its own
  // kind.
  GameDialog::Sources().regular = [](std::string_view id) { return CollectedLevel(std::string(id)); };
  GameDialog::Sources().daily = [](std::string_view id) {
    LevelData board = FixtureLevel();
    return LevelData(board.gridDimen, board.words, std::nullopt,
                     SpecialPlayedLevelAnalyst(SpecialPlayedLevelAnalyst::DAILY_GAME_GAME_ID, "lm_daily",
                                               LevelDescriptor(4, {3, 4}, 1, 0), std::string(id)));
  };
  struct Case {
    GameState state;
    std::string recordId;
  };
  for (const Case& c : {Case{GameState::Regular, PlayedLevelData::GetLocalLevelId(SecondPack(), 0)},
                        Case{GameState::Daily, PlayedLevelData::GetLocalLevelId("daily_2026", 0)}}) {
    SCOPED_TRACE(c.recordId);
    ShowLevel(c.state, c.state == GameState::Daily ? "daily_2026" : SecondPack());
    // Spends time in the level before it is solved, which the record must show as a level time of
    // at least 2.
    scenario.RunFor(2);
    DragCells({{0, 0}, {1, 0}, {2, 0}});  // a mistake
    SolveAll();
    scenario.RunFor(1.1);
    if (c.state == GameState::Daily) {
      ASSERT_NE(CompleteDailyGameDialog::Instance(), nullptr);
    } else {
      ASSERT_TRUE(EndGameDialog::IsVisible());
    }
    // The popup is already up at this point, yet the record must still be absent. It is looked up
    // again once the popup has stayed for a second, been closed, and another second has passed.
    EXPECT_EQ(PlayedLevelsDataManager::GetPlayedLevelDataById(c.recordId), nullptr) << "not before the popup";
    scenario.RunFor(1);
    if (c.state == GameState::Daily) {
      CompleteDailyGameDialog::Instance()->OnOkClick();
    } else {
      EndGameDialog::Hide();
    }
    scenario.RunFor(1);
    const PlayedLevelData* record = PlayedLevelsDataManager::GetPlayedLevelDataById(c.recordId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mistakesAmount, 1);
    EXPECT_EQ(record->acceptedWordsCount, 5);
    EXPECT_GE(record->levelTime, 2);
    // Checks the text kept in the settings store as well as the record returned by the lookup,
    // matching only the first six characters of the id.
    EXPECT_NE(
        store->GetString(std::string(PlayedLevelsDataManager::StorageKey)).find(c.recordId.substr(0, 6)),
        std::string::npos);
  }
}

TEST_F(GameDialogFlowTest, AResumedLevelGoesOnWithItsStatistics) {
  GameDialog::Sources().regular = [](std::string_view id) { return CollectedLevel(std::string(id)); };
  ShowLevel(GameState::Regular, SecondPack());
  const std::string gameId = dialog->GetLevelData().Analytic().GetGameData().gameId;
  scenario.RunFor(3);
  DragCells({{0, 0}, {1, 0}, {2, 0}});
  DragCells(FixtureWords()[0]);
  // Showing another pack and coming back makes the second pack's level start from its saved state.
  ShowLevel(GameState::Regular, FirstPack());
  ShowLevel(GameState::Regular, SecondPack());
  scenario.RunFor(2);
  // Finding a word saves the state again, so the collector read next covers the play on both sides
  // of the resume.
  DragCells(FixtureWords()[1]);
  std::optional<PlayedLevelAnalyst> saved = SavedCollector(SecondPack());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetGameData().gameId, gameId);
  // The totals are read after Build. They join both parts: one word before and one after make 2,
  // the single mistake stays 1, and 3 + 2 seconds give at least 5.
  saved->Build();
  EXPECT_EQ(saved->GetGameData().acceptedWordsCount, 2);
  EXPECT_EQ(saved->GetGameData().mistakesAmount, 1);
  EXPECT_GE(saved->GetGameData().levelTime, 5) << "the time before the resume is kept";
}

TEST_F(GameDialogFlowTest, ALevelSavedWithoutStatisticsResumesAndStartsThemAnew) {
  LevelState old(FixtureLevel(), {"cat"}, {}, {}, {});
  // Builds a saved state without statistics by removing them from a full one, then writes it under
  // the pack's key before the show that resumes it.
  nlohmann::ordered_json json = engine::ToJson(old);
  json["levelData"].erase("analytic");
  store->SetString("LevelStateFor" + SecondPack(), json.dump());
  ShowLevel(GameState::Regular, SecondPack());
  EXPECT_EQ(grid->GetFoundWords(), std::vector<std::string>{"cat"});
  const PlayedLevelData& record = dialog->GetLevelData().Analytic().GetGameData();
  EXPECT_EQ(record.gameId.size(), 32U);
  EXPECT_EQ(record.packId, SecondPack());
  EXPECT_EQ(record.wordCount, 5);
  // The found word saves the state once more, now with the new statistics, and the saved game id
  // must equal the one begun at the resume.
  DragCells(FixtureWords()[1]);
  ASSERT_TRUE(SavedCollector(SecondPack()));
  EXPECT_EQ(SavedCollector(SecondPack())->GetGameData().gameId, record.gameId);
}

TEST_F(GameDialogFlowTest, DebugHooksSolveEndAndAdvance) {
  std::vector<std::string> solvedSeen;
  ShowLevel(GameState::Regular, SecondPack());
  dialog->OnCompleteLevel();
  EXPECT_TRUE(grid->IsSolved());
  scenario.RunFor(1.1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "solved"), 1);

  calls.clear();
  DataManager::ClearLevelState(SecondPack());
  const int progress = PacksDataManager::GetPackProgress(SecondPack());
  ShowLevel(GameState::Regular, SecondPack());
  // One found word leaves the level unsolved but with a saved state, so the check that the state
  // is gone at the end means something.
  DragCells(FixtureWords()[0]);
  dialog->OnLevelSolvedCheat();
  scenario.RunFor(1.1);
  EXPECT_EQ(PacksDataManager::GetPackProgress(SecondPack()), progress + 1) << "an unsolved level ends too";
  EXPECT_FALSE(Saved(SecondPack()));

  calls.clear();
  // Called without a level end or a wait, it must reach the listener at once and exactly once.
  GameDialog::OnLevelSolvedEventInvoker();
  EXPECT_EQ(calls, std::vector<std::string>{"solved"});
}

TEST_F(GameDialogFlowTest, ToNextLevelAdvancesTheNewestPackAndBuildsItsLevelAtOnce) {
  // Logs each request for a level, so that `calls` shows which pack was built and how often.
  GameDialog::Sources().regular = [this](std::string_view id) {
    calls.push_back("regular " + std::string(id));
    return CollectedLevel(std::string(id));
  };
  const std::string newest = PacksDataManager::LastUnlockedPackId();
  ShowLevel(GameState::Regular, newest);
  const int progress = PacksDataManager::GetPackProgress(newest);
  // Worked out before the move, because ToNextLevel raises the progress and the record belongs to
  // the level being left.
  const std::string recordId = PlayedLevelData::GetLocalLevelId(newest, progress);
  calls.clear();
  dialog->ToNextLevel();
  EXPECT_EQ(PacksDataManager::GetPackProgress(newest), progress + 1);
  EXPECT_NE(PlayedLevelsDataManager::GetPlayedLevelDataById(recordId), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"regular " + newest});
  EXPECT_EQ(grid->GridDimen(), 4) << "built without waiting a frame";
  // Must hold before the loop, which would pass without checking anything on an empty list.
  ASSERT_EQ(list->MaskableWords().size(), 5U);
  for (const MaskableWord& word : list->MaskableWords()) {
    EXPECT_TRUE(word.IsFullyMasked()) << "no automatic hints";
  }
}

TEST_F(GameDialogFlowTest, ToNextLevelOnAPacksLastLevelSetsUpTheNextPack) {
  GameDialog::Sources().regular = [this](std::string_view id) {
    calls.push_back("regular " + std::string(id));
    return CollectedLevel(std::string(id));
  };
  const std::string newest = PacksDataManager::LastUnlockedPackId();
  // Progress counts finished levels, so the amount less one puts the pack on its last level: 19 in
  // a pack of 20.
  PacksDataManager::SetPackProgress(newest, PacksDataManager::GetPackLevelsAmount(newest) - 1, true);
  ShowLevel(GameState::Regular, newest);
  // Needs a pack after the newest one, as the result is dereferenced without a test.
  const std::string next = *PacksDataManager::GetPackId(PacksDataManager::GetPackIndex(newest) + 1);
  calls.clear();
  dialog->ToNextLevel();
  EXPECT_TRUE(PacksDataManager::IsCompletedPack(newest));
  EXPECT_TRUE(PacksDataManager::GetPack(next)->IsUnlocked());
  EXPECT_EQ(dialog->PackId(), next);
  EXPECT_EQ(calls, std::vector<std::string>{"regular " + next});
  // ToNextLevel is called here without ShowLevel, so the layout is rebuilt and some frames are run
  // before cells are dragged.
  engine::LayoutUtility::ForceRebuildLayoutImmediate();
  scenario.Step(30);
  DragCells(FixtureWords()[0]);
  EXPECT_TRUE(Saved(next)) << "the found word is kept under the pack being played";
  EXPECT_FALSE(Saved(newest));
}

}  // namespace
}  // namespace gametest
