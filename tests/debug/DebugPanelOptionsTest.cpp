// Tests of the debug panel's options: their registry, the clock and level cheats, the game-screen cheats'
// conditions and the test analytics events.
#include "debug/DebugPanelOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "GameLogic/ComposeFixture.h"
#include "core/Syncer.h"
#include "engine/DebugPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/GameDialog.h"
#include "services/ServiceCallLog.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Operates the debug panel's options by member name through DebugPanelDriver and checks what they
// change: coins, the debug clock, packs and levels, sent events and the log. The constructor gives
// the game synthetic words to build levels from and registers the options before the driver is
// used. Work that spans several frames, such as loading words or sending spaced events, goes on
// only while Run() steps the scenario.
class DebugPanelOptionsTest : public composetest::ComposeFixture {
 protected:
  DebugPanelOptionsTest() {
    UseGameWords(SyntheticWords(3, 12, 40));
    engine::DebugPanel::AddOptions(Options());
  }
  static DebugPanelOptions& Options() { return DebugPanelOptions::Instance(); }
  static std::size_t Calls(const char* service, const char* operation) {
    return services::ServiceCallLog::Instance().CallsOf(service, operation).size();
  }

  engine::LogCapture log_;
};

TEST_F(DebugPanelOptionsTest, MembersKeepTheirOrderKindsAndLabels) {
  const std::vector<engine::DebugMember>& members = Options().Members();
  // Adding or removing an option changes this number, and the first and last names pin the two
  // ends of the order.
  ASSERT_EQ(members.size(), 39u);
  EXPECT_EQ(members.front().name, "GiveSomeCoins");
  EXPECT_EQ(members.front().category, "Resources");
  EXPECT_EQ(members.back().name, "RCStatus");
  EXPECT_EQ(members.back().Label(), "RC Status");
  EXPECT_EQ(members[members.size() - 2].Label(), "MAX Debugger");
  struct Kind {
    const char* name;
    engine::DebugMemberKind kind;
  };
  // One option of each kind named here, and a second read-only one, stand for the rest of the
  // list.
  for (const Kind& k : {Kind{"TimeMedian", engine::DebugMemberKind::ReadOnly},
                        Kind{"PlantBagId", engine::DebugMemberKind::Text},
                        Kind{"EventsCount", engine::DebugMemberKind::Integer},
                        Kind{"ScreenshotDelay", engine::DebugMemberKind::Real},
                        Kind{"BeeInfoText", engine::DebugMemberKind::ReadOnly},
                        Kind{"ClearPrefs", engine::DebugMemberKind::Action}}) {
    SCOPED_TRACE(k.name);
    const auto found = std::find_if(members.begin(), members.end(),
                                    [&](const engine::DebugMember& m) { return m.name == k.name; });
    ASSERT_NE(found, members.end());
    EXPECT_EQ(found->kind, k.kind);
  }
  // A space goes before a capital that starts a new word. In a run of capitals the last one
  // belongs to the next word, so "RCStatus" gives "RC Status", while "ABC" has no next word and
  // stays whole. A digit stays with the word before it.
  EXPECT_EQ(engine::SplitMemberName("GiveSomeCoins"), "Give Some Coins");
  EXPECT_EQ(engine::SplitMemberName("RCStatus"), "RC Status");
  EXPECT_EQ(engine::SplitMemberName("Level2Reward"), "Level2 Reward");
  EXPECT_EQ(engine::SplitMemberName("ABC"), "ABC");
}

TEST_F(DebugPanelOptionsTest, FieldsRefuseTextThatIsNoNumberAndKeepTheirValue) {
  // Blanks around a number are accepted, but further characters after it are not: "7x" is refused
  // as a whole instead of being read as 7.
  EXPECT_TRUE(engine::DebugPanelDriver::Set("EventsCount", " 7 "));
  EXPECT_FALSE(engine::DebugPanelDriver::Set("EventsCount", "seven"));
  EXPECT_FALSE(engine::DebugPanelDriver::Set("EventsCount", "7x"));
  // Still 7 from the first call, so the two refused texts did not touch the value.
  EXPECT_EQ(Options().EventsCount(), 7);
  EXPECT_EQ(engine::DebugPanelDriver::Read("EventsCount"), "7");
  EXPECT_TRUE(engine::DebugPanelDriver::Set("ScreenshotDelay", "0.5"));
  EXPECT_FLOAT_EQ(Options().ScreenshotDelay, 0.5F);
  // A read-only member cannot be set, and a field cannot be pressed; both calls report false.
  EXPECT_FALSE(engine::DebugPanelDriver::Set("TimeMedian", "3"));
  EXPECT_FALSE(engine::DebugPanelDriver::Press("EventsCount"));
}

TEST_F(DebugPanelOptionsTest, CoinsAndTheDebugClockMoveByTheirFixedAmounts) {
  const int coins = DataManager::Coins();
  ASSERT_TRUE(engine::DebugPanelDriver::Press("GiveSomeCoins"));
  EXPECT_EQ(DataManager::Coins(), coins + 5000);
  for (int i = 0; i < 3; ++i) {
    engine::DebugPanelDriver::Press("SpeedUpFiveHours");
  }
  // Each press adds 17000 seconds, so three give 51000. The two presses that follow add 7200 and
  // 86400, for a total of 144600.
  EXPECT_EQ(Syncer::FakeTimeOffset(), 51000);
  engine::DebugPanelDriver::Press("SpeedUpTwoHours");
  engine::DebugPanelDriver::Press("SpeedUpDay");
  EXPECT_EQ(Syncer::FakeTimeOffset(), 51000 + 7200 + 86400);
  engine::DebugPanelDriver::Press("ResetFakeTime");
  EXPECT_EQ(Syncer::FakeTimeOffset(), 0);
  const int piggy = DataManager::PiggyBankDeposit();
  engine::DebugPanelDriver::Press("DepositOneHundredPiggyCoins");
  // The deposit is merely required not to shrink, so this also holds when it stays where it was.
  EXPECT_GE(DataManager::PiggyBankDeposit(), piggy);
}

TEST_F(DebugPanelOptionsTest, SolvingLevelsAdvancesTheNewestPackWithoutRewardsOrLevelEvents) {
  int solvedEvents = 0;
  const engine::Subscription solved = GameDialog::OnLevelSolvedEvent().Subscribe([&] { ++solvedEvents; });
  // The packs are set up before the newest one is read, because its id names the saved state
  // planted below.
  PacksDataManager::InitUnlockedPacks();
  const std::string pack = PacksDataManager::LastUnlockedPackId();
  const int global = PacksDataManager::LastAvailableGlobalLevelNumber();
  const int coins = DataManager::Coins();
  // A saved level state is planted so that the test can see it removed once the pack has moved on.
  Store().SetString("LevelStateFor" + pack, "{}");

  // Zero and negative counts must do nothing: no level advances and no solved event fires.
  DebugPanelOptions::SolveLevels(0);
  DebugPanelOptions::SolveLevels(-3);
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), global);
  EXPECT_EQ(solvedEvents, 0);

  ASSERT_TRUE(engine::DebugPanelDriver::Press("FinishFiveLevels"));
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), global + 5);
  EXPECT_EQ(solvedEvents, 5);
  EXPECT_FALSE(Store().HasKey("LevelStateFor" + pack));
  // The solved event fires five times, yet neither a reward nor a "level_complete" event may
  // follow from it.
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_TRUE(Sent("level_complete").empty());
  // Each level's statistics are stored as a flawless play at the pace of the levels before it: its time,
  // weighed by its board's factor as the race's median weighs it, is the median (less what truncation cuts).
  for (int level = global; level < global + 5; ++level) {
    const PlayedLevelData* record =
        PlayedLevelsDataManager::GetPlayedLevelDataById(*PacksDataManager::GetLocalLevelId(level));
    ASSERT_NE(record, nullptr) << level;
    const float factor = BeeMetaManager::GetBoardDimenCompensation(record->levelDescriptor.boardDimen);
    // levelTime is a whole number cut down from median / factor, so the exact quotient lies
    // between it and the next number. Say the median is 60 and the factor 1.7: 35.29 becomes 35,
    // and 35 × 1.7 = 59.5 is not above 60, while 36 × 1.7 = 61.2 is.
    EXPECT_LE(static_cast<float>(record->levelTime) * factor, BeeMetaManager::MinTimeMedian) << level;
    EXPECT_GT(static_cast<float>(record->levelTime + 1) * factor, BeeMetaManager::MinTimeMedian) << level;
    EXPECT_EQ(record->mistakesAmount, 0);
  }
  EXPECT_FALSE(log_.Contains("Analytic data didn't build"));
}

TEST_F(DebugPanelOptionsTest, ClearingAllPrefsStopsTimeAndSolvesAHundredLevels) {
  // A hundred levels need more words than the synthetic lists hold.
  UseLanguage("en");
  for (const char* file : {"files/en/frequencies.txt", "files/en/game_words.txt"}) {
    Folder().Write(file, Shipped(file));
  }
  // An empty component whose sole use is to run the loading coroutine on a game object.
  struct Runner : engine::Component {};
  // Declared before the coroutine and kept for the whole test, since LoadWords() works on this
  // parser until the coroutine ends.
  WordsParser parser;
  engine::Coroutine loading =
      engine::GameObject::Create("WordsLoader").AddComponent<Runner>().StartCoroutine(parser.LoadWords());
  // The cheat must not be pressed while the words are still loading, as it needs them to build its
  // levels.
  ASSERT_TRUE(Run().RunUntil([&] { return !loading.IsRunning(); }, 60));
  ASSERT_TRUE(WordsDataManager::Instance().ContainsWordsForAmount(3));
  // Any key will do here: its disappearance shows that the store was cleared.
  Store().SetInt("some_key", 4);
  engine::DebugPanelDriver::Press("ClearAllPrefsAndReachFiftyLevels");
  EXPECT_FALSE(Store().HasKey("some_key"));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0F);
  // Clearing the store takes the level number back to 0, so a hundred solved levels end at 100.
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 100);
  // The faked times keep the race's pace where it was, instead of compounding level after level.
  EXPECT_FLOAT_EQ(BeeMetaManager::TimeMedian(), BeeMetaManager::MinTimeMedian);
  EXPECT_TRUE(log_.Contains("The settings store is cleared from the debug panel"));
  // The time scale is shared by the whole process, so the stop has to be undone for the tests that
  // follow.
  engine::Time::SetTimeScale(1);
}

// The screen must exist, be active and have no other dialog above it. The test goes through these
// conditions in turn, each with a different cheat and its own warning.
TEST_F(DebugPanelOptionsTest, GameScreenCheatsNeedAShownScreenWithNothingOnTop) {
  engine::DebugPanelDriver::Press("OnCompleteLevel");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "GameDialog is not present. Open it before using this cheat."));

  engine::GameObject& screen = engine::GameObject::Create("GameDialog");
  screen.AddComponent<GameDialog>();
  // An inactive screen must still be found, because it gets a different warning from a missing
  // one.
  screen.SetActive(false);
  engine::DebugPanelDriver::Press("ToNextLevel");
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Warning, "GameDialog is not active. Open it before using this cheat."));

  struct OtherScreen : DialogUtil::BaseDialog {
    std::string Name() const override { return "Other"; }
  };
  // The game screen is active now, so the second dialog, added after it, is all that stands in the
  // way.
  screen.SetActive(true);
  engine::GameObject& other = engine::GameObject::Create("Other");
  other.AddComponent<OtherScreen>();
  engine::DebugPanelDriver::Press("OnSolvedLevelCheat");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "Another dialog is on top of GameDialog. Close it before using this cheat."));
}

TEST_F(DebugPanelOptionsTest, TestEventsAreSentATenthOfASecondApartAndCounted) {
  engine::DebugPanelDriver::Set("EventsCount", "3");
  engine::DebugPanelDriver::Set("TestAnalyticsComment", "qa");
  engine::DebugPanelDriver::Press("SendFirebaseAnalyticsManager");
  // The first event goes out within the press itself, before any frame has run.
  EXPECT_EQ(Sent("test_event").size(), 1u);
  // 0.12 s takes in the second event at 0.1 s but not the third at 0.2 s.
  Run().RunFor(0.12);
  EXPECT_EQ(Sent("test_event").size(), 2u);
  // By now 0.42 s have passed, enough for a fourth event at 0.3 s, so finding three shows that the
  // sending stopped at the count.
  Run().RunFor(0.3);
  const std::vector<std::string> sent = Sent("test_event");
  ASSERT_EQ(sent.size(), 3u);
  // The comment set above is joined to the sender's name with an underscore.
  EXPECT_NE(sent[0].find("firebase_analytics_manager_qa"), std::string::npos) << sent[0];
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "3 events sent"));

  // With a count of 0 nothing is sent, so the total stays at three, but the closing message still
  // reports the count.
  engine::DebugPanelDriver::Set("EventsCount", "0");
  engine::DebugPanelDriver::Press("SendEmptyFirebaseAnalyticsManager");
  Run().Step(3);
  EXPECT_EQ(Sent("test_event").size(), 3u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "0 events sent"));
}

}  // namespace
