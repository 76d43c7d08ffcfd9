// Tests of the game screen's tutorials: which shows when, leaving one, and the demonstration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/TutorialLevelComposer.h"
#include "GameScreenFixture.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "game/WordColorFactory.h"
#include "services/ServiceCallLog.h"
#include "shell/PlatformMarkers.h"
#include "support/SentEvents.h"

namespace gametest {
namespace {

// Sets the stored shown-flags, opens a level or calls a tutorial's ShowIfNeed, and then alternates
// taps with stretches of scenario time. What is on screen is read from the tutorials' container
// objects, what is remembered from the stored flags, and what was reported from the sent events.
// The order of taps and waits matters, since a tap that comes before an animation has ended must
// change nothing. The demonstration is the exception: its cells are stepped by hand, without
// running time.
class TutorialsTest : public GameScreenFixture {
 protected:
  // The completions reported, by tutorial name, in order.
  static std::vector<std::string> Completed() {
    std::vector<std::string> names;
    for (const std::string& payload : testing_support::SentEventPayloads("tutorial_complete")) {
      for (const char* name : {"first", "bonus", "extra_coins", "pack_word_tutorial"}) {
        // The name is looked up with its quotes, so it matches only as a whole JSON string and not
        // as part of a longer one.
        if (payload.find("\"" + std::string(name) + "\"") != std::string::npos) {
          names.emplace_back(name);
        }
      }
    }
    return names;
  }
  bool FirstShowing() const { return tutorials.tutorial->tutorialContainer->ActiveSelf(); }
  bool BonusShowing() const { return tutorials.bonusTutorial->container->ActiveSelf(); }
  void Leave() {
    // The step between the two switches lets a frame pass with the dialog inactive, as when the
    // player goes away and comes back later.
    dialog->gameObject().SetActive(false);
    scenario.Step();
    dialog->gameObject().SetActive(true);
  }
};

TEST_F(TutorialsTest, AFreshInstallSeesTheFirstThenTheBonusThenNeither) {
  // The first two flags are those of the first and the bonus tutorial. Both are unset, so the
  // first must win and the bonus wait for the next level.
  StoreTutorialFlags(false, false, false);
  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_TRUE(FirstShowing());
  EXPECT_FALSE(BonusShowing());
  EXPECT_FALSE(grid->Enabled()) << "the level beneath stays unplayed";
  EXPECT_EQ(grid->GridDimen(), 3);

  // Six seconds pass in all before the tap that counts. This early one must not be remembered
  // either, or the tutorial would close by itself once the demonstration ends.
  tutorials.tutorial->OnClick();
  scenario.RunFor(1);
  EXPECT_TRUE(FirstShowing()) << "a tap before the demonstration has ended does nothing";
  scenario.RunFor(5);
  ASSERT_TRUE(tutorials.tutorial->IsComplete());
  EXPECT_FALSE(FirstTutorial::WasShown()) << "stored only once it has closed";
  // This tap closes it: the flag is stored, the board is enabled again and a single completion is
  // reported.
  tutorials.tutorial->OnClick();
  scenario.RunFor(1);
  EXPECT_FALSE(FirstShowing());
  EXPECT_TRUE(FirstTutorial::WasShown());
  EXPECT_TRUE(grid->Enabled());
  EXPECT_EQ(Completed(), std::vector<std::string>{"first"});

  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_FALSE(FirstShowing());
  EXPECT_TRUE(BonusShowing());
  EXPECT_TRUE(BonusTutorial::WasShown()) << "stored when it starts";

  // Hidden by hand because the bonus was never played to its end. Left active, it would make the
  // last check fail even if the level had not started it again.
  tutorials.bonusTutorial->container->SetActive(false);
  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_FALSE(FirstShowing());
  EXPECT_FALSE(BonusShowing());
}

TEST_F(TutorialsTest, LeavingDuringTheFirstShowsItAgainButLeavingDuringTheBonusDoesNot) {
  // The bonus is unshown too, yet the first comes back after being left, because its flag is
  // stored only on closing.
  StoreTutorialFlags(false, false, true);
  ShowLevel(GameState::Regular, FirstPack());
  ASSERT_TRUE(FirstShowing());
  Leave();
  EXPECT_TRUE(grid->Enabled()) << "leaving gives the board back";
  ShowLevel(GameState::Regular, FirstPack());
  EXPECT_TRUE(FirstShowing());
  EXPECT_FALSE(FirstTutorial::WasShown());

  // Marks the first as shown so that the next level reaches the bonus. The first one's container
  // is switched off by hand, since it was left and not closed.
  StoreTutorialFlags(true, false, true);
  tutorials.tutorial->tutorialContainer->SetActive(false);
  ShowLevel(GameState::Regular, SecondPack());
  ASSERT_TRUE(BonusShowing());
  Leave();
  tutorials.bonusTutorial->container->SetActive(false);
  // The flag was stored when the bonus started, so leaving it halfway has used it up.
  ShowLevel(GameState::Regular, SecondPack());
  EXPECT_FALSE(BonusShowing());
}

TEST_F(TutorialsTest, TheDemonstrationTracesWordsTwoOneThreeInTheirColours) {
  StoreTutorialFlags(false, true, true);
  ASSERT_TRUE(tutorials.tutorial->ShowIfNeed());
  const LevelData level = TutorialLevelComposer::ComposeLevelData(std::nullopt);
  std::vector<LetterPosition> expected;
  // Builds the expected path from the composed level itself: the second word, then the first, then
  // the third, with the letters in their own order.
  for (const std::size_t word : {1U, 0U, 2U}) {
    for (const Letter& letter : level.words[word].letters) {
      expected.push_back(letter.position);
    }
  }
  const std::vector<LetterPosition>& traced = tutorials.tutorial->PositionsForTutorial();
  ASSERT_EQ(traced.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(traced[i].x == expected[i].x && traced[i].y == expected[i].y) << i;
  }
  GameGrid& board = *tutorials.tutorial->tutorialGameGrid;
  WordColorFactory* colors = WordColorFactory::Instance();
  ASSERT_NE(colors, nullptr);
  std::vector<int> wordColours;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The words have three letters, so i = 0, 3 and 6 are first cells. The colour is noted before
    // the cell is selected, while the index is still the one the word starts with.
    if (i % 3 == 0) {
      wordColours.push_back(colors->ColorIndex());
    }
    tutorials.tutorial->SelectNextCell();
    GameCellBase* cell = board.CellAt(expected[i].x, expected[i].y);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsFound());
    if (i % 3 == 0) {
      EXPECT_EQ(cell->ActiveConnections(), GameCellBase::NONE) << "a word's first cell starts unlinked";
    } else {
      // Later cells of a word must be linked to the one before; the first must not be joined to
      // the word traced before it.
      EXPECT_NE(cell->ActiveConnections(), GameCellBase::NONE);
    }
  }
  // 17, 18 and 19 run round the six found-word colours.
  EXPECT_EQ(wordColours, (std::vector<int>{5, 0, 1}));
  // The index has moved on once more after the third word: 20 wraps to 2.
  EXPECT_EQ(colors->ColorIndex(), 2);
  // A tenth call with nine cells: the position must stay at 9 and not run past the end of the
  // path.
  tutorials.tutorial->SelectNextCell();
  EXPECT_EQ(tutorials.tutorial->currentPositionToHighlight, 9) << "nothing past the last cell";
}

TEST_F(TutorialsTest, TheBonusStepsGoInOrderAndTheHandFallsBackWithoutMarkers) {
  StoreTutorialFlags(true, false, true);
  engine::LogCapture log;
  ASSERT_TRUE(tutorials.bonusTutorial->ShowIfNeed());
  scenario.RunFor(0.2);
  // Only 0.2 seconds in, the first step is still appearing and the tap must not advance it.
  tutorials.bonusTutorial->OnClickTutorial();
  EXPECT_EQ(tutorials.bonusTutorial->CurrentState(), BonusTutorial::State::Initial);
  scenario.RunFor(1.5);
  EXPECT_EQ(tutorials.bonusTutorial->CurrentState(), BonusTutorial::State::FirstStepCompleted);
  EXPECT_EQ(tutorials.bonusTutorial->BonusLetterClone(), nullptr) << "the fixture's buttons carry no tags";
  // The missing tag does not stop the tutorial, but it is reported as an exception whose message
  // names "BonusLetter".
  const std::vector<services::ServiceCall> reports =
      services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(std::get<std::string>(*reports.back().Argument("message")).find("BonusLetter"),
            std::string::npos);
  tutorials.bonusTutorial->OnClickTutorial();
  scenario.RunFor(1.2);
  EXPECT_EQ(tutorials.bonusTutorial->CurrentState(), BonusTutorial::State::SecondStepCompleted);
  // With no copied button there is no marker to aim at, so the hand must come to rest on the fixed
  // fallback position, within one unit.
  const engine::Vector2 hand =
      engine::RectTransform::Of(tutorials.bonusTutorial->handImage->gameObject()).Position();
  EXPECT_NEAR(hand.x, BonusTutorial::kHandFallback.x, 1);
  EXPECT_NEAR(hand.y, BonusTutorial::kHandFallback.y, 1);
  // The third accepted tap ends the tutorial, and only now is the completion reported, unlike the
  // flag.
  tutorials.bonusTutorial->OnClickTutorial();
  scenario.RunFor(1);
  EXPECT_EQ(tutorials.bonusTutorial->CurrentState(), BonusTutorial::State::Finished);
  EXPECT_FALSE(BonusShowing());
  EXPECT_EQ(Completed(), std::vector<std::string>{"bonus"});
}

TEST_F(TutorialsTest, TaggedHintButtonsAreCopiedInertAndTheHandGoesToTheirMarkers) {
  StoreTutorialFlags(true, false, true);
  engine::GameObject* letter = engine::GameObject::Find("Game/Letter hint");
  engine::GameObject* word = engine::GameObject::Find("Game/Word hint");
  ASSERT_NE(letter, nullptr);
  ASSERT_NE(word, nullptr);
  letter->SetTag(std::string(BonusTutorial::kLetterTag));
  word->SetTag(std::string(BonusTutorial::kWordTag));
  engine::RectTransform::Of(*letter).Place({0.5F, 0}, {-170, 260}, {300, 140});
  // The marker is a child of the button, so it is copied along with it and can be found again
  // inside the copy.
  engine::RectTransform& marker = engine::Widgets::CreateElement(*letter, "Marker");
  marker.gameObject().AddComponent<PivotMarker>();
  ASSERT_TRUE(tutorials.bonusTutorial->ShowIfNeed());
  scenario.RunFor(1.5);
  engine::GameObject* copy = tutorials.bonusTutorial->BonusLetterClone();
  ASSERT_NE(copy, nullptr);
  // The copy has lost its Button, so a tap on it cannot spend a real hint.
  EXPECT_EQ(copy->GetComponentInChildren<engine::Button>(true), nullptr);
  // Measured on the marker inside the copy, not on the original's, as the copy is what the
  // tutorial shows.
  const engine::Vector2 at =
      engine::RectTransform::Of(copy->GetComponentInChildren<PivotMarker>(true)->gameObject()).Position();
  const engine::Vector2 hand =
      engine::RectTransform::Of(tutorials.bonusTutorial->handImage->gameObject()).Position();
  EXPECT_NEAR(hand.x, at.x, 2);
  EXPECT_NEAR(hand.y, at.y, 2);
}

TEST_F(TutorialsTest, ThePackWordTutorialWaitsForItsAnimationThenATap) {
  PackWordTutorial& tutorial = *tutorials.packWordTutorial;
  int finished = 0;
  // Declared after the counter it captures by reference, so it is destroyed first and cannot count
  // into a dead variable.
  engine::Subscription sub = tutorial.TutorialFinishedEvent.Subscribe([&] { ++finished; });
  ASSERT_TRUE(tutorial.ShowIfNeed());
  EXPECT_TRUE(tutorial.InProgress());
  // Asking again while it is in progress is refused and must not restart the animation.
  EXPECT_FALSE(tutorial.ShowIfNeed());
  // A tap during the animation is dropped and not kept for later: 0.8 seconds in, the tutorial is
  // waiting for a new one.
  tutorial.OnClickTutorial();
  scenario.RunFor(0.3);
  EXPECT_EQ(tutorial.CurrentState(), PackWordTutorial::State::AnimationInProgress);
  scenario.RunFor(0.5);
  EXPECT_EQ(tutorial.CurrentState(), PackWordTutorial::State::WaitForAction);
  tutorial.OnClickTutorial();
  scenario.RunFor(1);
  EXPECT_EQ(tutorial.CurrentState(), PackWordTutorial::State::Disappeared);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Completed(), std::vector<std::string>{"pack_word_tutorial"});
  // Refused this time because it has been completed, no longer because it is running.
  EXPECT_FALSE(tutorial.ShowIfNeed());
}

TEST_F(TutorialsTest, AFlagOfAnotherTypeOrValueReadsNotShown) {
  // The plus turns each lambda into a plain function pointer; without it the three have different
  // types and cannot share one list.
  for (const auto& set : {+[](engine::Settings& s) { s.SetString(FirstTutorial::kShownKey, "1"); },
                          +[](engine::Settings& s) { s.SetInt(FirstTutorial::kShownKey, 2); },
                          +[](engine::Settings& s) { s.SetBool(FirstTutorial::kShownKey, true); }}) {
    set(*store);
    EXPECT_FALSE(FirstTutorial::WasShown());
  }
  // Only the integer 1 counts as shown. It replaces the boolean left by the loop under the same
  // key, so a value of the wrong type does not block a later correct one.
  store->SetInt(FirstTutorial::kShownKey, 1);
  EXPECT_TRUE(FirstTutorial::WasShown());
}

}  // namespace
}  // namespace gametest
