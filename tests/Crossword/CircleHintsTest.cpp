// The circle screen over a saved level: its layout on the board, the resumed hinted cells, the hints'
// charges, the collector's targets and reward, the input speed observer's level values and the tutorial
// flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Crossword/CrosswordDataManager.h"
#include "Crossword/CrosswordScreen.h"
#include "Crossword/EnteringWordsTimeObserver.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/GameDialogWordsNeighbours.h"
#include "Crossword/Hints.h"
#include "Crossword/KvxcBonusTutorial.h"
#include "Crossword/KvxcFlowerController.h"
#include "Crossword/WordsCollector.h"
#include "CrosswordFixture.h"
#include "engine/NavigationGraph.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "lang/DateTime.h"
#include "lang/Utf.h"
#include "services/ServiceCallLog.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace crosswordtest {
namespace {

// "ten" across the upper row and "no" down from its last letter, whose "o" a hint opened: 3 × 2 cells.
CrosswordLevelData TenNo(bool openO) {
  // Rows count upwards, so the upper row is y = 1 and "no" runs down from (2, 1) to (2, 0). The
  // last two flags say that a cell is still clear and that a hint opened it; the "o" has exactly
  // one of them set.
  auto t = std::make_shared<LetterOnBoard>(u't', false, CellPosition{0, 1}, true, false);
  auto e = std::make_shared<LetterOnBoard>(u'e', false, CellPosition{1, 1}, true, false);
  auto n = std::make_shared<LetterOnBoard>(u'n', true, CellPosition{2, 1}, true, false);
  // Each word carries its own record of the crossing. The clone has the same letter and position
  // as the "n" of "ten", and the screen has to merge the two into one cell.
  auto down = LetterOnBoard::Clone(*n);
  auto o = std::make_shared<LetterOnBoard>(u'o', false, CellPosition{2, 0}, !openO, openO);
  PlayedLevelAnalyst analyst("en_000001", 0, 1, "crossword", std::nullopt, LevelDescriptor(), {"ten", "no"});
  return CrosswordLevelData({}, {{"ten", {t, e, n}}, {"no", {down, o}}}, "tone", analyst);
}

// Replaces the screens around the game, so that finishing a level opens nothing. Only the calendar
// screen is counted, because a test checks that it is asked for.
class Silent : public InertGameDialogWordsNeighbours {
 public:
  // The callback is dropped without being run, so nothing the caller hangs on the dialog's end
  // happens in these tests.
  void ShowEndGameDialog(std::string_view, int, std::function<void()>) override {}
  void ShowCalendarScreen() override { ++calendarShown; }
  int calendarShown = 0;
};

// Each test stores a level, shows the screen and then drives it by taps, typed words or direct
// hint calls. Levels, coins and hint amounts live behind static managers, so a test sets the
// amounts it measures instead of counting on what is there.
class CircleHintsTest : public CrosswordFixture {
 protected:
  // The neighbours and the language files are in place before the screen is built. Member
  // initialisers run before this body, so neighbours_ already exists here.
  CircleHintsTest() {
    GameDialogWordsNeighbours::Use(neighbours_);
    WriteLanguage("en", "tsoen stone notes tone one\n", "on\nnet\nten\nset\nnose\n", "tsoen stone\n");
    screen_ = &BuildCircleScreen();
  }
  // The neighbours are registered statically and would otherwise stay in use after this test.
  ~CircleHintsTest() override { GameDialogWordsNeighbours::Use(nullptr); }

  // The level is stored before the screen is shown, because the screen resumes what it finds
  // stored and takes only a pack id from here.
  void Start(const CrosswordLevelData& level, const std::string& packId = "en_000001") {
    CrosswordDataManager::SetLevelData(level);
    Show(GameState::Regular, packId);
  }
  // A calendar level is looked up by day, so the day must be both selected and given a stored
  // level before the screen opens.
  void StartCalendar(const CrosswordLevelData& level, lang::DateTime day) {
    DataManager::SetSelectedCalendarDate(day);
    CrosswordDataManager::SetDailyLevelData(day, level);
    Show(GameState::Calendar, "en_000001");
  }
  // The start takes many steps, so the wait is bounded and a start that never ends fails here. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void Show(GameState state, const std::string& packId) {
    GameDialogWords::Show(state, packId, false);
    ASSERT_TRUE(scenario_->RunUntil([this] { return !screen_->Starting(); }, 400));
    scenario_->RunFor(1.5);
  }
  bool LettersLive() const {
    // The emptiness check matters: all_of is true for an empty list, so a circle without letters
    // would otherwise count as live.
    const std::vector<CircleLetter*> letters = screen_->LetterCircle()->ShownSlots();
    return !letters.empty() && std::all_of(letters.begin(), letters.end(), [](const CircleLetter* letter) {
      return letter->RaycasterActive();
    });
  }
  // Searches the words' cell lists for a board position. The crossing is found through whichever
  // word comes first, and a position without a letter, such as (0, 0) in TenNo, gives null.
  LetterCage* Cell(int x, int y) const {
    for (const auto& [word, cells] : GameDialogWords::GameWords()) {
      for (const auto& cell : cells) {
        if (cell->BoardPosition() == CellPosition{x, y}) {
          return cell.Get();
        }
      }
    }
    return nullptr;
  }
  // Counts cells, not letters of words: a fresh TenNo gives 4, since the crossing counts once.
  int ClearCells() const { return static_cast<int>(Hints::FreeLetters().size()); }

  std::shared_ptr<Silent> neighbours_ = std::make_shared<Silent>();
  GameDialogWords* screen_ = nullptr;
};

TEST_F(CircleHintsTest, AResumedLevelIsLaidOutOnTheBoardWithItsHintedCellYellowAndItsWordHinted) {
  Start(TenNo(true));
  // The words have 3 + 2 letters but share (2, 1), which leaves four cells.
  EXPECT_EQ(screen_->CurrentCrosswordSize(), 4);
  EXPECT_EQ(screen_->CurrentCrosswordWidthAndHeight(), (std::pair<int, int>{3, 2}));
  engine::RectTransform* board = Cell(2, 1)->Rect()->Parent();
  ASSERT_NE(board, nullptr);
  // The board gets a known size of 900 × 600 for the arithmetic below. The net was laid out for
  // the earlier size, so it has to be rebuilt afterwards.
  board->SetAnchors({0.5F, 0.5F});
  board->SetSizeDelta({900, 600});
  screen_->RebuildNetIfCached();
  // min(900 / 3, 600 / 2) / 30 = 10, held to 9; the 810 × 540 crossword centred.
  EXPECT_FLOAT_EQ(Cell(2, 1)->Rect()->LocalScale().x, 9);
  EXPECT_EQ(Cell(0, 0), nullptr);
  // At scale 9 a cell is 30 × 9 = 270 wide. The margins are (900 - 810) / 2 = 45 and (600 - 540) /
  // 2 = 30, so column 2 starts at 45 + 540 = 585 and the upper row at 30 + 270 = 300.
  EXPECT_EQ(Cell(0, 1)->Rect()->AnchoredPosition(), (engine::Vector2{45, 300}));
  EXPECT_EQ(Cell(2, 1)->Rect()->AnchoredPosition(), (engine::Vector2{585, 300}));
  EXPECT_EQ(Cell(2, 0)->Rect()->AnchoredPosition(), (engine::Vector2{585, 30}));
  // The crossing is one view in both words' lists.
  EXPECT_EQ(GameDialogWords::GetWordsWithLetterCage(Cell(2, 1)), (std::vector<std::string>{"ten", "no"}));
  EXPECT_TRUE(Cell(2, 0)->IsHinted());
  const engine::Color paint = Cell(2, 0)->PaintColor();
  EXPECT_NEAR(paint.g, GameDialogWords::kHintedColor.g, 1e-5);
  EXPECT_NEAR(paint.b, GameDialogWords::kHintedColor.b, 1e-5);
  // The opened "o" lies in "no" alone, so "ten" must not be listed as hinted.
  EXPECT_EQ(screen_->GetHints()->WordsWithHints, (std::vector<std::string>{"no"}));
}

TEST_F(CircleHintsTest, HintsChargeAnOwnedItemOrTheLivePriceOnlyWhenTheyOpenACell) {
  // One way of using a hint, with the balances expected afterwards; the name marks the failing
  // case in the output.
  struct Case {
    const char* name;
    ResourceItem item;
    bool bought;
    bool cellsLeft;
    int coins;  // after, from 1000
    int owned;  // after, from 3
  };
  // An owned hint costs one of the three held and no coins. A bought one costs coins, 100 for the
  // lamp and 300 for the rocket, and leaves the three alone. With no cell to open, neither balance
  // may move.
  const Case cases[] = {
      {"owned lamp", ResourceItem::Letter, false, true, 1000, 2},
      {"bought lamp", ResourceItem::Letter, true, true, 900, 3},
      {"owned lamp, nothing to open", ResourceItem::Letter, false, false, 1000, 3},
      {"bought lamp, nothing to open", ResourceItem::Letter, true, false, 1000, 3},
      {"owned rocket", ResourceItem::Rocket, false, true, 1000, 2},
      {"bought rocket", ResourceItem::Rocket, true, true, 700, 3},
      {"owned rocket, nothing to open", ResourceItem::Rocket, false, false, 1000, 3},
      {"bought rocket, nothing to open", ResourceItem::Rocket, true, false, 1000, 3},
  };
  for (const Case& c : cases) {
    Start(TenNo(false));
    // Marks the remaining cells as no longer clear straight on the views, so the hint finds
    // nothing to open although the level was started normally.
    if (!c.cellsLeft) {
      for (LetterCage* cage : GameDialogWords::FreeLetters()) {
        cage->SetIsClear(false);
      }
    }
    // The balances are reset for every case, since the managers keep what the previous case left.
    DataManager::SetCoins(1000);
    DataManager::SetLetterBonusAmount(3);
    DataManager::SetRockets(3);
    const int clearBefore = ClearCells();
    Hints& hints = *screen_->GetHints();
    // A purchase goes through one entry point for both items, while an owned hint is used through
    // the method of its own kind.
    if (c.bought) {
      hints.PurchasedHint(c.item);
    } else if (c.item == ResourceItem::Letter) {
      hints.UseRandomLetterHint(false);
    } else {
      hints.UseRocketLettersHint(false);
    }
    scenario_->RunFor(2);
    EXPECT_EQ(DataManager::Coins(), c.coins) << c.name;
    EXPECT_EQ(c.item == ResourceItem::Letter ? DataManager::LetterBonusAmount() : DataManager::Rockets(),
              c.owned)
        << c.name;
    // Only a drop is required, not a drop of exactly one, because a rocket hint may open several
    // cells.
    if (c.cellsLeft) {
      EXPECT_LT(ClearCells(), clearBefore) << c.name;
    }
  }
}

TEST_F(CircleHintsTest, ARocketHintOpensEveryClearCellWhenFewerThanItsRocketsRemain) {
  Start(TenNo(false));
  // One owned rocket item launches up to RocketsCount rockets. With 5 rockets and 4 clear cells
  // the hint must stop at the cells there are, and it still costs a single item: 1 becomes 0.
  DataManager::SetRockets(1);
  ASSERT_EQ(ClearCells(), 4);
  ASSERT_EQ(screen_->GetHints()->RocketsCount(), 5);
  screen_->GetHints()->UseRocketLettersHint(false);
  scenario_->RunFor(3);
  EXPECT_EQ(ClearCells(), 0);
  EXPECT_EQ(DataManager::Rockets(), 0);
  // Rocket cells are no hinted words; the level is solved and its save cleared.
  EXPECT_FALSE(CrosswordDataManager::LevelData().has_value());
}

TEST_F(CircleHintsTest, TheKeyOpensTheTappedClearCellAndATapBesideItCostsNothing) {
  Start(TenNo(false));
  DataManager::SetSpecifiedLetters(2);
  Hints& hints = *screen_->GetHints();
  // Starting the hint charges nothing yet. The item is paid for when a tap opens a cell, so the
  // tap beside the board leaves both the 2 items and the 4 clear cells.
  hints.UseSpecifiedLetterHint(false);
  scenario_->RunFor(0.5);
  engine::ScriptedInput::Tap({5, 5});
  scenario_->RunFor(1.5);
  EXPECT_EQ(DataManager::SpecifiedLetters(), 2);
  EXPECT_EQ(ClearCells(), 4);

  // The hint is started again for the second tap, this time aimed at a real cell.
  hints.UseSpecifiedLetterHint(false);
  scenario_->RunFor(0.5);
  engine::ScriptedInput::Tap(Cell(0, 1)->ElementRect()->Position());
  scenario_->RunFor(1.5);
  EXPECT_EQ(DataManager::SpecifiedLetters(), 1);
  EXPECT_FALSE(Cell(0, 1)->IsClear());
  EXPECT_TRUE(Cell(0, 1)->IsHinted());
  // The tapped "t" at (0, 1) belongs to "ten" alone, unlike the crossing, which would touch both
  // words.
  EXPECT_EQ(screen_->GetHints()->WordsWithHints, (std::vector<std::string>{"ten"}));
}

TEST_F(CircleHintsTest, CollectorTargetsGrowToTheirCeilingAndTheTenthWordPaysOnce) {
  std::vector<int> targets;
  // The target is 10 plus 5 for each finished cycle, capped at 25: three cycles reach 25, and the
  // fourth would give 30 but is held.
  for (int cycles = 0; cycles < 5; ++cycles) {
    CrosswordDataManager::SetWordsCollectorIterations(cycles);
    targets.push_back(WordsCollector::Target());
  }
  EXPECT_EQ(targets, (std::vector<int>{10, 15, 20, 25, 25}));

  // Cycle 0 has a target of 10, so with nine words collected the next one completes it. The values
  // are set before the screen starts.
  CrosswordDataManager::SetWordsCollectorIterations(0);
  CrosswordDataManager::SetCollectedWords(9);
  Start(TenNo(false));
  DataManager::SetCoins(0);
  // "net" is in the language's extra words but not in this level, so it goes to the collector. As
  // the tenth word it pays 25 coins, empties the counter and moves on to cycle 1, whose target is
  // 15.
  ASSERT_TRUE(WordsCollector::CheckInputWord("net"));
  scenario_->RunFor(3);
  EXPECT_EQ(DataManager::Coins(), 25);
  EXPECT_EQ(CrosswordDataManager::CollectedWords(), 0);
  EXPECT_EQ(CrosswordDataManager::WordsCollectorIterations(), 1);
  EXPECT_EQ(WordsCollector::Instance()->CounterText(), "0 / 15");
  // The reset of the counter does not make a word new again: one already collected in this level
  // stays refused.
  EXPECT_FALSE(WordsCollector::CheckInputWord("net"));
}

TEST_F(CircleHintsTest, MessagesOfTwentyFiveCharactersTakeTheLongCloud) {
  Start(TenNo(false));
  WordsCollector& collector = *WordsCollector::Instance();
  WordsCollector::ShowMessage(std::string(24, 'a'), 2);
  EXPECT_EQ(collector.CurrentMessage(), std::string(24, 'a'));
  WordsCollector::ShowMessage(std::string(25, 'b'), 2);
  // A different message waits for the first to hide.
  ASSERT_TRUE(collector.NextMessage().has_value());
  // The first message hides within this time, and the waiting one becomes current without another
  // call.
  scenario_->RunFor(0.7);
  EXPECT_EQ(collector.CurrentMessage(), std::string(25, 'b'));
  EXPECT_TRUE(collector.IsMessageShowing());
}

TEST_F(CircleHintsTest, TheObserverKeepsALevelsValuesAndZeroesThemForTheNext) {
  engine::Settings& store = engine::Settings::Current();
  // With 0 stored as the level, the change keeps the 4 entered words. With 3 stored, the values
  // belong to another level, so both go back to 0.
  store.SetInt(EnteringWordsTimeObserver::kEnteringWordsLevelKey, 0);
  store.SetInt(EnteringWordsTimeObserver::kEnteredWordsNumberKey, 4);
  EnteringWordsTimeObserver::OnLevelChanged();
  EXPECT_EQ(store.GetInt(EnteringWordsTimeObserver::kEnteredWordsNumberKey), 4);
  store.SetInt(EnteringWordsTimeObserver::kEnteringWordsLevelKey, 3);
  EnteringWordsTimeObserver::OnLevelChanged();
  EXPECT_EQ(store.GetInt(EnteringWordsTimeObserver::kEnteringWordsLevelKey), 0);
  EXPECT_EQ(store.GetInt(EnteringWordsTimeObserver::kEnteredWordsNumberKey), 0);

  // The count is of gaps between picks: the first pick only sets the starting time, and the
  // second, one real second later, makes it 1. A word change with an empty second word clears it.
  EnteringWordsTimeObserver::OnCharPick();
  scenario_->AdvanceRealTime(1);
  EnteringWordsTimeObserver::OnCharPick();
  EXPECT_EQ(EnteringWordsTimeObserver::LettersCurrentNumber(), 1);
  EnteringWordsTimeObserver::OnWordChanged("a", "");
  EXPECT_EQ(EnteringWordsTimeObserver::LettersCurrentNumber(), 0);
}

TEST_F(CircleHintsTest, AHintTutorialShowsOncePerTypeAndOnlyForTypesOneToThree) {
  Start(TenNo(false));
  KvxcBonusTutorial* tutorial = screen_->gameObject().GetComponentInChildren<KvxcBonusTutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  // 0 and 4 are the values just outside the accepted range of 1 to 3.
  EXPECT_FALSE(tutorial->StartTutorialIfNeeded(0));
  EXPECT_FALSE(tutorial->StartTutorialIfNeeded(4));
  EXPECT_TRUE(tutorial->StartTutorialIfNeeded(2));
  // The shown mark is stored per type under its own key, and that mark is what makes the repeated
  // call below return false.
  EXPECT_EQ(engine::Settings::Current().GetInt("tutorial_shown_2"), 1);
  EXPECT_FALSE(tutorial->StartTutorialIfNeeded(2));
  scenario_->RunFor(1);
  const std::vector<engine::Text*> texts = tutorial->gameObject().GetComponentsInChildren<engine::Text>();
  // A term without a translation appears as its own key, so the label's text tells which tutorial
  // is open.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const engine::Text* text) {
    return text->GetText() == "crossword_key_tutorial";  // the fixture has no such term
  }));
}

TEST_F(CircleHintsTest, TheUltimateHintLaunchesAtTheTappedCellsForFree) {
  Start(TenNo(false));
  // Both balances start above zero, so that any charge would show as a drop.
  DataManager::SetCoins(1000);
  DataManager::SetRockets(2);
  Hints& hints = *screen_->GetHints();
  hints.UltimateHint();
  scenario_->RunFor(0.4);
  ASSERT_TRUE(hints.IsUltimateHintActivated());
  // The second tap on the same cell must neither add it again nor take it out of the selection;
  // with (2, 0) tapped next, the count is 2.
  for (int tap = 0; tap < 2; ++tap) {
    engine::ScriptedInput::Tap(Cell(0, 1)->ElementRect()->Position());
    scenario_->Step(2);
  }
  engine::ScriptedInput::Tap(Cell(2, 0)->ElementRect()->Position());
  scenario_->Step(2);
  EXPECT_EQ(hints.SelectedCount(), 2u) << "a cell is selected once";
  scenario_->RunFor(0.3);
  const engine::Color cyan = Cell(0, 1)->PaintColor();
  EXPECT_NEAR(cyan.r, 0, 1e-5);
  EXPECT_NEAR(cyan.g, 1, 1e-5);
  EXPECT_NEAR(cyan.b, 1, 1e-5);
  // Pressing it again launches the two selected.
  hints.UltimateHint();
  EXPECT_FALSE(hints.IsUltimateHintActivated());
  // Two of the four cells are opened here, which leaves (1, 1) and (2, 1) for the second round.
  scenario_->RunFor(3);
  EXPECT_FALSE(Cell(0, 1)->IsClear());
  EXPECT_FALSE(Cell(2, 0)->IsClear());
  EXPECT_EQ(ClearCells(), 2);
  EXPECT_EQ(DataManager::Coins(), 1000);
  EXPECT_EQ(DataManager::Rockets(), 2);

  // Selecting every clear cell finishes the selection by itself.
  hints.UltimateHint();
  scenario_->RunFor(0.4);
  // These are the last two clear cells. Once both are chosen there is nothing left to select, so
  // the rockets go without a second press.
  for (const CellPosition at : {CellPosition{1, 1}, CellPosition{2, 1}}) {
    engine::ScriptedInput::Tap(Cell(at.x, at.y)->ElementRect()->Position());
    scenario_->Step(2);
  }
  EXPECT_FALSE(hints.IsUltimateHintActivated());
  scenario_->RunFor(3);
  EXPECT_EQ(ClearCells(), 0);
}

TEST_F(CircleHintsTest, TheKeyTutorialOpensOnceAtItsLevelWithTheLettersOffUntilItCloses) {
  // The tutorial depends on the player's overall progress, not on the stored level, so the
  // progress is moved there first and the matching pack is opened.
  const std::string pack = ReachGlobalLevel(7);
  ASSERT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 7);
  Start(TenNo(false), pack);
  KvxcBonusTutorial* tutorial = screen_->gameObject().GetComponentInChildren<KvxcBonusTutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->ChosenTutorialIndex(), 2);
  // The mark is written when the tutorial opens, not when it is closed.
  EXPECT_EQ(engine::Settings::Current().GetInt("tutorial_shown_2"), 1);
  EXPECT_FALSE(LettersLive());
  scenario_->RunFor(2);
  EXPECT_FALSE(LettersLive()) << "the letters wait for the tutorial, however long";
  tutorial->OnBackPressed();
  scenario_->RunFor(0.5);
  EXPECT_TRUE(LettersLive());

  // The screen pointer must be replaced, as the new run builds another screen. The stored mark
  // survives the run, so this time the letters are live straight after the start.
  NewRun();
  screen_ = &BuildCircleScreen();
  Start(TenNo(false), pack);
  EXPECT_TRUE(LettersLive()) << "shown once";
}

TEST_F(CircleHintsTest, ACalendarLevelEndsWithItsFinishEventAndKeepsItsRecord) {
  const lang::DateTime day(2026, 3, 5);
  // These values are set before the level starts and must come back in the event: the session id
  // as session_uuid and the 4 games played as level_index.
  DataManager::SetGameSessionID("session-7");
  DataManager::SetCalendarGamesPlayed(4);
  // The deposit is read beforehand because the reward is checked as a gain of 25, not as an
  // absolute amount.
  const int piggy = DataManager::PiggyBankDeposit();
  StartCalendar(TenNo(false), day);
  Type(*screen_, u"ten");
  Type(*screen_, u"no");
  scenario_->RunFor(2);
  // Stays a JSON null if no finish event was sent, so the comparison below then fails. The whole
  // object is compared, which means an additional field fails too.
  nlohmann::json finish;
  for (const services::ServiceCall& call :
       services::ServiceCallLog::Instance().CallsOf("appmetrica", "ReportEvent")) {
    const services::CallValue* name = call.Argument("event");
    if (name != nullptr && std::get<std::string>(*name) == "finish_level") {
      finish = nlohmann::json::parse(call.payload);
    }
  }
  EXPECT_EQ(finish, (nlohmann::json{{"session_uuid", "session-7"},
                                    {"game_mode", "calendar"},
                                    {"level_index", 4},
                                    {"level_date", "5.3.2026"},
                                    {"level_payment_type", "free"}}));
  EXPECT_EQ(neighbours_->calendarShown, 1);
  // A finished calendar level stays stored for its day, while a finished regular level has its
  // save cleared.
  EXPECT_TRUE(CrosswordDataManager::GetDailyLevelData(day).has_value());
  EXPECT_EQ(DataManager::PiggyBankDeposit(), piggy + 25);
}

TEST_F(CircleHintsTest, EachWordOverTheFlowerGivesOneCandyToTheDaySelectedWhenItLands) {
  const lang::DateTime day(2026, 3, 5);
  const lang::DateTime other(2026, 3, 6);
  StartCalendar(TenNo(false), day);
  auto* flowers = screen_->gameObject().GetComponent<KvxcFlowerController>();
  ASSERT_NE(flowers, nullptr);
  ASSERT_EQ(flowers->CagesWithItems().size(), 1u);
  // The first word typed is the one under the flower; the other is then the last.
  const LetterCage* flowerCell = flowers->CagesWithItems().front();
  // The flower's cell is not fixed by the test, so the typing order is worked out from it. On the
  // crossing both words cover the flower, and either may come first.
  const std::vector<std::string> covering = GameDialogWords::GetWordsWithLetterCage(flowerCell);
  ASSERT_FALSE(covering.empty());
  const std::string first = covering.front();
  const std::string last = first == "ten" ? "no" : "ten";
  Type(*screen_, lang::Utf::ToUtf16(first));
  // The day changes while the flower flies: the candy goes to the one selected as it lands.
  DataManager::SetSelectedCalendarDate(other);
  scenario_->RunFor(1.5);
  EXPECT_EQ(DataManager::GetDailyCandiesCount(day), 0);
  EXPECT_EQ(DataManager::GetDailyCandiesCount(other), 1);
  ASSERT_EQ(flowers->CagesWithItems().size(), 1u) << "a new flower on a clear cell";
  EXPECT_TRUE(flowers->CagesWithItems().front()->IsClear());

  // After the first word the clear cells left belong to this one only, so it is bound to pass
  // under the new flower and earn the second candy.
  Type(*screen_, lang::Utf::ToUtf16(last));
  scenario_->RunFor(1.5);
  EXPECT_EQ(DataManager::GetDailyCandiesCount(other), 2);
  EXPECT_TRUE(flowers->CagesWithItems().empty()) << "no flower after the last word";
}

}  // namespace
}  // namespace crosswordtest
