// Two runs of the program's start-up on one user folder: the first plays two words of the shown level and
// ends, the second finds the same board with the same words found, in the same colours, and the level's
// statistics going on where they were left until the level's play record is stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "app/Startup.h"
#include "core/PerformanceManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/LayoutUtility.h"
#include "engine/PathsTestFolder.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "game/EndGameDialog.h"
#include "game/GameCellBase.h"
#include "game/GameDialog.h"
#include "game/GameGrid.h"
#include "game/SmallWordsList.h"
#include "lang/Utf.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/DataManager.h"
#include "shell/MainDialog.h"
#include "shell/pack/PacksDataManager.h"
#include "support/TutorialsSeen.h"

namespace {

// What the player sees of the level and what its saved statistics say.
struct Seen {
  // Colour parts go through std::to_string, which writes six decimals: a found A in pure red reads
  // "AF1.000000,0.000000,0.000000 ". Two boards therefore compare equal when their colours agree
  // to that precision.
  std::string board;  // per cell: letter, found flag and tile colour, row by row
  std::vector<std::string> foundWords;
  // One "text:mask " entry per word in list order, so a changed order shows as a difference just
  // as a changed mask does.
  std::string masks;
  // Stays empty, with acceptedWords at 0, when the pack has no saved state. Two missing states
  // would compare equal, which is why the resume test also expects a count of 2 before it ends the
  // first run.
  std::string gameId;
  int acceptedWords = 0;
};

class PlayResumeTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so the settings are let go while folder_,
  // which holds their file, still exists. It also serves tests that stop early or never call
  // EndRun.
  ~PlayResumeTest() override { engine::Settings::Use(nullptr); }

  // Starts the program on the user folder and opens the game screen on the newest pack, first moved on to its
  // last level when `toLastLevel` (the first levels are too small to leave words after two).
  GameDialog& StartRun(bool toLastLevel = false) {
    // The next run has to get its data from the file in the folder, so the store of the run before
    // is dropped before a new one is opened.
    engine::Settings::Use(nullptr);
    scenario_ = std::make_unique<engine::Scenario>();
    // The same file is opened by each run of a test, because folder_ lives as long as the fixture.
    // It is what carries progress, found words and statistics from one run to the next.
    engine::Settings::Use(engine::Settings::Open(folder_.Path() / engine::Settings::kFileName));
    // Writes into the current settings, so it has to follow the Use call above. It comes before
    // Boot so that the program already starts with the tutorials marked as seen.
    testing_support::StoreTutorialsSeen(engine::Settings::Current());
    engine::Http::UseTransport(std::make_shared<engine::HttpRouteTable>());
    std::int64_t ticks = 0;
    // A clock that moves 10000 ticks per reading: the first call gives 10000, the second 20000.
    // The lambda keeps its own copy of the counter, so each run starts again from zero and does
    // not depend on the real time.
    PerformanceManager::SetUtcTicksSource([ticks]() mutable { return ticks += 10000; });
    engine::ScriptedInput::SetMousePresent(true);
    services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success, {}}});
    app::RegisterStartup();
    scenario_->Boot(app::kFirstScene);
    // The return statement dereferences GameDialog::Instance(), so the wait includes it along with
    // the loaded scene. EXPECT is used since a gtest ASSERT cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(scenario_->RunUntil(
        [] {
          const engine::Scene* main = engine::SceneManager::GetSceneByName("MainScene");
          return main != nullptr && main->IsLoaded() && GameDialog::Instance() != nullptr;
        },
        600));
    scenario_->Step(5);
    const std::string packId = PacksDataManager::LastUnlockedPackId();
    if (const PackData* pack = PacksDataManager::GetPack(packId); toLastLevel && pack != nullptr) {
      // Progress counts finished levels: with 20 levels the value 19 leaves just the last one to
      // play. Solving that one brings it to 20, as the pack test below checks.
      PacksDataManager::SetPackProgress(packId, pack->LevelsAmount() - 1, true);
    }
    GameDialog::Show(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
    scenario_->Step(2);
    // Taps and drags aim at world positions, so the layout must be up to date before a test reads
    // where a cell or button lies.
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
    scenario_->Step(30);
    return *GameDialog::Instance();
  }
  // A tap on the middle of the object at that path, and time for what it opens to settle.
  void Tap(const std::string& path) { Tap(engine::GameObject::Find(path), path); }
  // A null object fails the test with `what` as the message. The ASSERT leaves just this method,
  // so the calling test runs on after the failure.
  void Tap(engine::GameObject* object, const std::string& what) {
    ASSERT_NE(object, nullptr) << what;
    const auto corners = engine::RectTransform::Of(*object).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 100) give a tap at (200, 70).
    engine::ScriptedInput::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    scenario_->RunFor(1);
  }
  // Quit needs the scenario alive, so the reset comes second. References to dialogs of this run
  // must not be used afterwards; a Seen holds copies and may be kept for comparison.
  void EndRun() {
    scenario_->Quit();
    scenario_.reset();
  }

  // Drags along the cells of the level's word, one frame per cell.
  void PlayWord(GameDialog& dialog, const LevelWord& word) {
    std::vector<engine::Vector2> points;
    for (const Letter& letter : word.Letters()) {
      GameCellBase* cell = dialog.GetGameGrid()->CellAt(letter.position.x, letter.position.y);
      points.push_back(engine::RectTransform::Of(cell->gameObject()).Position());
    }
    // Doubles the first point, so the drag rests on the first cell before it moves on. The word
    // needs at least one letter, because front() on an empty vector is undefined.
    points.insert(points.begin(), points.front());
    engine::ScriptedInput::Drag(points);
    // One step more than there are points: a word of four letters gives five points and six steps.
    // The second of running time that follows lets the result settle before a test looks at it.
    scenario_->Step(static_cast<int>(points.size()) + 1);
    scenario_->RunFor(1);
  }

  // Board, found words and masks come from the live screen, while gameId and acceptedWords come
  // from the state stored for the dialog's pack. A Seen thus shows both what is drawn and what a
  // later run could load.
  static Seen Look(GameDialog& dialog) {
    Seen seen;
    const GameGrid& grid = *dialog.GetGameGrid();
    for (int x = 0; x < grid.GridDimen(); ++x) {
      for (int y = 0; y < grid.GridDimen(); ++y) {
        const GameCellBase* cell = grid.CellAt(x, y);
        const engine::Color c = cell->TileColor();
        // The letter is a single UTF-16 unit turned into UTF-8, so letters outside ASCII take more
        // than one byte in the board string.
        seen.board += lang::Utf::ToUtf8(std::u16string(1, cell->Letter()->Char())) +
                      (cell->IsFound() ? "F" : "-") + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + " ";
      }
    }
    seen.foundWords = grid.GetFoundWords();
    for (const MaskableWord& word : dialog.GetSmallWordsList()->MaskableWords()) {
      seen.masks += word.text + ":" + word.mask + " ";
    }
    std::optional<LevelState> saved = DataManager::LoadLevelState(dialog.PackId());
    if (saved) {
      // The collector is a local copy, so calling Build on it does not write to the stored state.
      // The accepted words are read after Build, the id before it.
      PlayedLevelAnalyst collector = saved->levelData.Analytic();
      seen.gameId = collector.GetGameData().gameId;
      collector.Build();
      seen.acceptedWords = collector.GetGameData().acceptedWordsCount;
    }
    return seen;
  }

  // Declared before scenario_ and therefore destroyed after it, so the folder outlasts the program
  // that uses it. gtest makes a new fixture for each test, so no test sees the folder of another.
  engine::testing::TestFolder folder_;
  std::unique_ptr<engine::Scenario> scenario_;
};

TEST_F(PlayResumeTest, ASecondRunFindsTheLevelAsTheFirstLeftIt) {
  GameDialog& first = StartRun(true);
  ASSERT_NE(first.GetGameGrid(), nullptr);
  // Two words are played, so a third must remain; otherwise the level would be finished and there
  // would be nothing to resume.
  ASSERT_GE(first.GetLevelData().Words().size(), 3U);
  PlayWord(first, first.GetLevelData().Words()[0]);
  PlayWord(first, first.GetLevelData().Words()[1]);
  const Seen before = Look(first);
  ASSERT_EQ(before.foundWords.size(), 2U);
  EXPECT_EQ(before.acceptedWords, 2);
  EndRun();

  // Called without toLastLevel: the pack progress set by the first run is in the settings file,
  // and the second run has to find the level from there.
  GameDialog& second = StartRun();
  const Seen after = Look(second);
  EXPECT_EQ(after.board, before.board);
  EXPECT_EQ(after.foundWords, before.foundWords);
  EXPECT_EQ(after.masks, before.masks);
  EXPECT_EQ(after.gameId, before.gameId) << "the same play goes on";

  // Solving the rest stores the play record of the whole play once the level end has shown its popup.
  const std::string recordId = PlayedLevelData::GetLocalLevelId(
      second.PackId(), second.GetLevelData().Analytic().GetGameData().levelNumber);
  // A copy, taken like recordId before the last word is solved, because the end of the level may
  // change what the dialog holds.
  const std::vector<LevelWord> words = second.GetLevelData().Words();
  // Starts at 2, as words 0 and 1 were found in the first run and should already count.
  for (std::size_t i = 2; i < words.size(); ++i) {
    PlayWord(second, words[i]);
  }
  scenario_->RunFor(2);
  const PlayedLevelData* record = PlayedLevelsDataManager::GetPlayedLevelDataById(recordId);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->gameId, before.gameId);
  // With five words, two come from the first run and three from this one. A count begun anew after
  // the restart would be 3 and fail here.
  EXPECT_EQ(record->acceptedWordsCount, static_cast<int>(words.size()));
}

TEST_F(PlayResumeTest, SolvingTheFirstLevelSendsItsMilestoneToTheAttributionClient) {
  GameDialog& dialog = StartRun();
  ASSERT_NE(dialog.GetGameGrid(), nullptr);
  // Loops over a copy of the words, so the loop does not depend on the dialog's level data while
  // the level is being solved and ended.
  for (const LevelWord& word : std::vector<LevelWord>(dialog.GetLevelData().Words())) {
    PlayWord(dialog, word);
  }
  scenario_->RunFor(2);
  std::vector<std::string> sent;
  for (const services::ServiceCall& call :
       services::ServiceCallLog::Instance().CallsOf("appsflyer", "sendEvent")) {
    sent.push_back(std::get<std::string>(*call.Argument("event")));
    EXPECT_EQ(call.arguments.size(), 1u) << "a milestone carries no values";
  }
  // Compares the whole list, so a second milestone or any other event sent by this operation fails
  // the test as well.
  EXPECT_EQ(sent, std::vector<std::string>{"level_complete_1"});
}

TEST_F(PlayResumeTest, SolvingAPacksLastLevelGoesOnInTheNextPackWhichPlayFindsAgain) {
  GameDialog& dialog = StartRun(true);
  const std::string finished = dialog.PackId();
  // The pack after the finished one by index. The test needs such a pack to exist and stops at the
  // ASSERT below when there is none.
  const std::optional<std::string> next =
      PacksDataManager::GetPackId(PacksDataManager::GetPackIndex(finished) + 1);
  ASSERT_TRUE(next);
  const std::vector<LevelWord> words = dialog.GetLevelData().Words();
  for (const LevelWord& word : words) {
    PlayWord(dialog, word);
  }
  scenario_->RunFor(3);
  ASSERT_TRUE(EndGameDialog::IsVisible()) << "the end-of-level popup comes first";
  engine::GameObject* nextButton = nullptr;
  for (const engine::Button* button :
       EndGameDialog::Instance()->gameObject().GetComponentsInChildren<engine::Button>()) {
    // Keeps the last button called "Next" and stays null when there is none, which the Tap below
    // then reports as a failure.
    nextButton = button->gameObject().Name() == "Next" ? &button->gameObject() : nextButton;
  }
  Tap(nextButton, "the popup's next button");
  scenario_->RunFor(2);
  EXPECT_EQ(dialog.PackId(), *next) << "the next level belongs to the next pack";
  ASSERT_NE(PacksDataManager::GetPack(*next), nullptr);
  EXPECT_TRUE(PacksDataManager::GetPack(*next)->IsUnlocked()) << "unlocked without a restart";
  EXPECT_EQ(PacksDataManager::GetPackProgress(finished), PacksDataManager::GetPack(finished)->LevelsAmount());

  PlayWord(dialog, dialog.GetLevelData().Words()[0]);
  const Seen before = Look(dialog);
  ASSERT_EQ(before.foundWords.size(), 1U) << "the found word is stored under the pack it belongs to";
  // The finished pack must have no saved level left, so the word just found was stored under the
  // next pack and not under the old one.
  EXPECT_FALSE(DataManager::LoadLevelState(finished));

  // Leaves for the main menu and comes back through the Play button, within the same run. The pack
  // and the board must then be found again without a restart.
  MainDialog::Show(false);
  scenario_->RunFor(1);
  Tap("Canvas/Main/Play");
  EXPECT_EQ(dialog.PackId(), *next);
  const Seen after = Look(dialog);
  EXPECT_EQ(after.board, before.board);
  EXPECT_EQ(after.foundWords, before.foundWords);
}

}  // namespace
