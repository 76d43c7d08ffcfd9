// The circle screen built as the program builds it: a level started, laid out and played by scripted drags
// over the circle, with its saves, outcomes, collector and click pitches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Crossword/CrosswordDataManager.h"
#include "Crossword/CrosswordScreen.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/GameDialogWordsNeighbours.h"
#include "Crossword/IngameTutorial.h"
#include "Crossword/LetterEnterSystem.h"
#include "Crossword/WordsCollector.h"
#include "CrosswordFixture.h"
#include "engine/Log.h"
#include "engine/NavigationGraph.h"
#include "engine/ScriptedInput.h"
#include "engine/Widgets.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"

namespace crosswordtest {
namespace {

// Records what the screen hands over; the popups lead nowhere, so a solved level stays solved.
class RecordingNeighbours : public InertGameDialogWordsNeighbours {
 public:
  // Holds a reference to the test's list, so the list must outlive this object's use by the
  // screen.
  explicit RecordingNeighbours(std::vector<std::string>& calls) : calls_(calls) {}
  void AdvanceBattlePass() override { calls_.push_back("battle pass"); }
  void ShowEndGameDialog(std::string_view packId, int wordsCount, std::function<void()> onShown) override {
    calls_.push_back("end popup " + std::string(packId) + " " + std::to_string(wordsCount));
    // Called at once, since no popup opens here that could report being shown later.
    onShown();
  }
  void ShowPlantOxygenPopup(std::string_view packId, PlayedLevelAnalyst&) override {
    calls_.push_back("oxygen popup " + std::string(packId));
  }
  void ShowCalendarScreen() override { calls_.push_back("calendar"); }
  void ShowMainMenu() override { calls_.push_back("main menu"); }

 private:
  std::vector<std::string>& calls_;
};

class GameDialogWordsTest : public CrosswordFixture {
 protected:
  // Runs before the members are destroyed, so the recorder is unregistered while the list it
  // writes to still exists.
  ~GameDialogWordsTest() override { GameDialogWordsNeighbours::Use(nullptr); }
  // The order matters: the recorder and the word files must be in place before Open() loads the
  // words and starts the level.
  GameDialogWordsTest() {
    GameDialogWordsNeighbours::Use(std::make_shared<RecordingNeighbours>(calls_));
    // In the level line the first group, "tsoen", gives the circle letters and the other four are
    // the words to find. The parts list holds words accepted by the collector, such as "net" and
    // "on".
    WriteLanguage("en", "tsoen stone notes tone one\n", "on\nnet\nten\nset\nnose\n",
                  "tsoen stone notes tone one\n");
    Open();
  }

  void Open() {
    screen_ = &BuildCircleScreen();
    GameDialogWords::Show(GameState::Regular, "en_000001", false);
    // A failed ASSERT leaves only Open(). During construction googletest then skips the test body,
    // but after a call from within a test the body carries on.
    ASSERT_TRUE(scenario_->RunUntil([this] { return !screen_->Starting(); }, 400));
    scenario_->RunFor(1.5);
  }

  void Type(const std::u16string& word) { CrosswordFixture::Type(*screen_, word); }

  GameDialogWords* screen_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(GameDialogWordsTest, ANewLevelIsLaidOutSavedAndShownOnTheCircle) {
  ASSERT_TRUE(screen_->LevelData().has_value());
  EXPECT_EQ(GameDialogWords::GameWords().size(), 4u);
  EXPECT_TRUE(CrosswordDataManager::LevelData().has_value());
  // Five slots for the five letters of "tsoen".
  EXPECT_EQ(screen_->LetterCircle()->ShownSlots().size(), 5u);
  EXPECT_EQ(screen_->LetterCircle()->Letters(), u"tsoen");
  for (const auto& [word, cells] : GameDialogWords::GameWords()) {
    for (const auto& cell : cells) {
      ASSERT_NE(cell.Get(), nullptr);
      // A clear cell is one whose letter has not been found yet, so a new level has only such
      // cells. The scale check makes sure none is left shrunk to nothing.
      EXPECT_TRUE(cell->IsClear()) << word;
      EXPECT_GT(cell->Rect()->LocalScale().x, 0) << word;
    }
  }
}

TEST_F(GameDialogWordsTest, DraggedWordsMeetTheirOutcomesAndFoundWordsFillAndSaveTheirCells) {
  // The rows build on each other and cannot be reordered: the second "tone" and the second "net"
  // are repeats only because of the rows before them. "on" and "no" both have two letters, yet
  // "on" is taken because it is in the parts list, so being short matters only for a word that is
  // in no list.
  const struct {
    std::u16string typed;
    LetterEnterSystem::Outcome outcome;
  } cases[] = {
      {u"tone", LetterEnterSystem::Outcome::LevelWord},
      {u"tone", LetterEnterSystem::Outcome::AlreadyFound},
      {u"net", LetterEnterSystem::Outcome::CollectorWord},
      {u"net", LetterEnterSystem::Outcome::AlreadyTaken},
      {u"eno", LetterEnterSystem::Outcome::Mistake},
      {u"on", LetterEnterSystem::Outcome::CollectorWord},
      {u"no", LetterEnterSystem::Outcome::Short},
  };
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_EQ(screen_->LetterCircle()->LastOutcome(), c.outcome) << lang::Utf::ToUtf8(c.typed);
    // The release must empty the selection whatever the outcome, or the next drag would begin with
    // old letters.
    EXPECT_TRUE(screen_->LetterCircle()->ChosenLetters().empty());
  }
  for (const auto& [word, cells] : GameDialogWords::GameWords()) {
    if (word == "tone") {
      for (const auto& cell : cells) {
        EXPECT_FALSE(cell->IsClear());
      }
    }
  }
  const std::optional<CrosswordLevelData> saved = CrosswordDataManager::LevelData();
  ASSERT_TRUE(saved.has_value());
  // Level and collector words share this list in the order they were found, and repeats and
  // mistakes add nothing. Only "net" and "on" raise the collected count, hence 2 and not 3.
  EXPECT_EQ(saved->UsedWords, (std::vector<std::string>{"tone", "net", "on"}));
  EXPECT_EQ(CrosswordDataManager::CollectedWords(), 2);
  EXPECT_EQ(WordsCollector::Instance()->CounterText(), "2 / 10");
}

TEST_F(GameDialogWordsTest, SolvingEveryWordEndsTheLevelAndClearsItsSave) {
  const int piggy = DataManager::PiggyBankDeposit();
  for (const std::u16string word : {u"stone", u"notes", u"tone", u"one"}) {
    Type(word);
  }
  scenario_->RunFor(1.5);
  EXPECT_FALSE(CrosswordDataManager::LevelData().has_value());
  // Comparing the whole list checks the order too: the battle pass advances before the end popup,
  // and neither happens twice. The 4 is the number of level words.
  EXPECT_EQ(calls_, (std::vector<std::string>{"battle pass", "end popup en_000001 4"}));
  EXPECT_EQ(DataManager::PiggyBankDeposit(), piggy + 25);
}

TEST_F(GameDialogWordsTest, AFoundWordReportsTheMiddleCellOfItsWord) {
  std::vector<engine::Vector2> reported;
  engine::Subscription listening = GameDialogWords::OnLevelWordSubmittedEvent().Subscribe(
      [&](engine::Vector2 at) { reported.push_back(at); });
  // Positions are looked up before any word is typed. An unknown word adds a non-fatal failure and
  // returns a default vector, so the test goes on and names the missing word.
  const auto cellAt = [](const std::string& word, std::size_t index) {
    for (const auto& [key, cells] : GameDialogWords::GameWords()) {
      if (key == word) {
        return cells[index]->ElementRect()->Position();
      }
    }
    ADD_FAILURE() << word << " is no level word";
    return engine::Vector2{};
  };
  // Four cells report the second, five the third.
  const engine::Vector2 tone = cellAt("tone", 1);
  const engine::Vector2 stone = cellAt("stone", 2);
  Type(u"tone");
  Type(u"stone");
  EXPECT_EQ(reported, (std::vector<engine::Vector2>{tone, stone}));
}

TEST_F(GameDialogWordsTest, AShuffleFromTheSameSeedGivesTheSameOrderWithTheLastLetterFirst) {
  const std::u16string before = screen_->LetterCircle()->Letters();
  // Read before the shuffle, which stores the seed plus one. The second half of the test needs the
  // old value to repeat the same shuffle.
  const int32_t seed = CrosswordDataManager::ShuffleSeed();
  const std::optional<CrosswordLevelData> unshuffled = CrosswordDataManager::LevelData();
  ASSERT_TRUE(unshuffled.has_value());
  screen_->LetterCircle()->ShuffleLetterCircle();
  const std::u16string after = screen_->LetterCircle()->Letters();
  EXPECT_EQ(after.front(), before.back());
  EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin(), before.end()));
  EXPECT_EQ(store_->GetInt("shuffle_seed_en"), seed + 1);
  EXPECT_FALSE(store_->HasKey("shuffle_seed_de"));
  // The save keeps the builder's order, so a resumed level starts from it again.
  EXPECT_EQ(CrosswordDataManager::LevelData()->CircleLetters, unshuffled->CircleLetters);

  // Without putting the seed back, the second shuffle would start from seed + 1. The new run drops
  // the screen but keeps the store, so Open() resumes the saved level in its original letter
  // order.
  CrosswordDataManager::SetShuffleSeed(seed);
  NewRun();
  Open();
  ASSERT_EQ(screen_->LetterCircle()->Letters(), before);
  screen_->LetterCircle()->ShuffleLetterCircle();
  EXPECT_EQ(screen_->LetterCircle()->Letters(), after);
}

TEST_F(GameDialogWordsTest, TheFirstLevelTutorialsRaysFollowTheLettersThroughAShuffle) {
  IngameTutorial* tutorial = screen_->gameObject().GetComponentInChildren<IngameTutorial>(true);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->IsPlaying());
  struct Ray {
    engine::Vector2 start;
    float rotation;
    float length;
  };
  // Copies the values of the active rays, so a snapshot stays as it was when the rays move later.
  const auto rays = [tutorial] {
    std::vector<Ray> shown;
    for (engine::RectTransform* ray : tutorial->Rays()) {
      if (ray->gameObject().ActiveSelf()) {
        shown.push_back({ray->LocalPosition(), ray->Rotation(), ray->SizeDelta().x});
      }
    }
    return shown;
  };
  const std::vector<Ray> before = rays();
  ASSERT_FALSE(before.empty());
  screen_->LetterCircle()->ShuffleLetterCircle();
  // Gives the letters time to reach their new places before the rays are measured.
  scenario_->RunFor(1);
  const std::vector<Ray> after = rays();
  // Drawn afresh from where the letters now stand, the rays must lie where they already are.
  tutorial->StartAnimation();
  const std::vector<Ray> redrawn = rays();
  ASSERT_EQ(after.size(), redrawn.size());
  // Guards against an empty success: had nothing moved, the rays would match their redrawn selves
  // anyway. One ray start shifted by more than 1 on either axis is enough.
  bool moved = false;
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(after[i].start.x, redrawn[i].start.x, 0.5F);
    EXPECT_NEAR(after[i].start.y, redrawn[i].start.y, 0.5F);
    EXPECT_NEAR(after[i].rotation, redrawn[i].rotation, 0.1F);
    EXPECT_NEAR(after[i].length, redrawn[i].length, 0.5F);
    moved = moved || std::abs(after[i].start.x - before[i].start.x) > 1 ||
            std::abs(after[i].start.y - before[i].start.y) > 1;
  }
  EXPECT_TRUE(moved) << "the shuffle moved the word's letters";
}

TEST_F(GameDialogWordsTest, ASavedCircleWithMoreLettersThanSlotsIsKeptAsideAndANewLevelMade) {
  std::optional<CrosswordLevelData> saved = CrosswordDataManager::LevelData();
  ASSERT_TRUE(saved.has_value());
  // Nine letters are more than the circle can show, while the words and cells of the save stay
  // valid, so only the circle can be the reason for refusal.
  saved->CircleLetters = "tsoenabcd";
  CrosswordDataManager::SetLevelData(saved);
  // Capturing must begin before Open(), because the error is logged while the saved level is being
  // resumed.
  engine::LogCapture log;
  NewRun();
  Open();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved_level_data_en_unreadable"));
  const std::string kept = store_->GetString("saved_level_data_en_unreadable");
  EXPECT_NE(kept.find("tsoenabcd"), std::string::npos);
  EXPECT_EQ(screen_->LetterCircle()->Letters(), u"tsoen");
  EXPECT_EQ(CrosswordDataManager::LevelData()->CircleLetters, "tsoen");
}

// Needs no screen, as the pitch depends only on the click's number. It is still below 2 at the
// ninth click, and from the tenth to the twentieth it stays at exactly 2.
TEST(LetterEnterSystemPitchTest, ClicksRiseAndCapAtTwo) {
  EXPECT_NEAR(LetterEnterSystem::ClickPitch(1), 0.84F, 1e-4);
  EXPECT_NEAR(LetterEnterSystem::ClickPitch(9), 1.8667F, 1e-3);
  for (int k = 10; k <= 20; ++k) {
    EXPECT_FLOAT_EQ(LetterEnterSystem::ClickPitch(k), 2) << k;
  }
}

}  // namespace
}  // namespace crosswordtest
