// The game screen over the 4 × 4 board: packs of one language, an in-memory store, level sources that
// record which one was asked, and neighbours that record the calls the screen hands over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelAnalyst.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "BoardFixture.h"
#include "FetchedAutoHints.h"
#include "engine/Localization.h"
#include "engine/NavigationGraph.h"
#include "engine/Settings.h"
#include "game/BonusesController.h"
#include "game/CalendarDialog.h"
#include "game/DailyGameTimer.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "game/GameScreenNeighbours.h"
#include "game/SmallGridWord.h"
#include "game/SmallWordsList.h"
#include "game/TutorialOverlays.h"
#include "game/WordColorFactory.h"
#include "lang/NumberText.h"
#include "levelstate/LevelState.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace gametest {

// A 3 × 3 board, distinct from the fixture level, standing for the tutorial level.
inline LevelData TutorialLevel() {
  // One word per row, so the nine letters cover the board without sharing a cell.
  return LevelData(
      3,
      std::vector<LevelWord>{LevelWord("abc", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}}),
                             LevelWord("def", std::vector<LetterPosition>{{1, 0}, {1, 1}, {1, 2}}),
                             LevelWord("ghi", std::vector<LetterPosition>{{2, 0}, {2, 1}, {2, 2}})},
      std::nullopt);
}

// The fixture board with the collector a composer gives a regular level of `packId`.
inline LevelData CollectedLevel(const std::string& packId) {
  // The collector goes in through the constructor, so the level is rebuilt from the board's side
  // and words instead of being changed in place.
  LevelData board = FixtureLevel();
  std::vector<std::string> texts;
  for (const LevelWord& word : board.Words()) {
    texts.push_back(word.Word());
  }
  // The pack's progress is read at this moment. A test that needs a certain progress must set it
  // before calling.
  return LevelData(board.gridDimen, board.words, std::nullopt,
                   PlayedLevelAnalyst(packId, PacksDataManager::GetPackProgress(packId), 1, "lm3", "",
                                      LevelDescriptor(4, {3, 4}, 1, 0), texts));
}

// Records the level-end calls in `calls` and the show's extras (ads, tutorials) in `extras`.
class RecordingNeighbours : public GameScreenNeighbours {
 public:
  // Keeps references, not copies, so both vectors must outlive this object.
  RecordingNeighbours(std::vector<std::string>& calls, std::vector<std::string>& extras)
      : calls_(calls), extras_(extras) {}
  bool TournamentRunning() override { return false; }
  void AdvanceBattlePass() override { calls_.push_back("battle pass"); }
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) override {
    extras_.push_back("banner " + std::string(placement) + " " + lang::NumberText::ToString(delay));
  }
  // The numbers are joined in the order delay, duration, interval, coins, so a test compares one
  // whole string.
  void ShowRewardOfferDelayed(float delay, float duration, float interval, int coins) override {
    extras_.push_back("offer " + lang::NumberText::ToString(delay) + " " +
                      lang::NumberText::ToString(duration) + " " + lang::NumberText::ToString(interval) +
                      " " + std::to_string(coins));
  }
  void ResetAndHideRewardOffer() override { extras_.push_back("offer stopped"); }
  // Only the pack id is recorded; the analyst passed along is ignored.
  void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst&) override {
    calls_.push_back("oxygen popup " + std::string(packId));
  }
  void SendAttributionEvent(std::string_view name) override { calls_.push_back(std::string(name)); }
  void ShowMainMenu() override { calls_.push_back("main menu"); }

 private:
  std::vector<std::string>& calls_;
  std::vector<std::string>& extras_;
};

// Assembles a real dialog, words list, hint buttons, clock and tutorials around the grid of
// BoardFixture. The store, the level sources and the neighbours are the replaced parts, and what
// they are asked ends up in calls and extras. A test changes stock or flags first, then calls
// ShowLevel, then acts and reads the results.
class GameScreenFixture : public BoardFixture {
 protected:
  GameScreenFixture() {
    // Installed before the packs and played levels are initialised, so that they work on this
    // test's own empty store.
    engine::Settings::Use(store);
    StoreFetchedAutoHints(*store, AutoHintSettings::Shipped());
    // Set before InitPacks, because the packs belong to a language.
    engine::Localization::SetCurrentLanguageCode("ru");
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
    SmallGridWord::RegisterTemplate();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Screen");
    engine::GameObject& screen = engine::GameObject::Create("Game", &canvas.gameObject());
    screen.AddComponent<engine::View>("Popups", "Game", engine::VisibilityState::Visible);
    dialog = &screen.AddComponent<GameDialog>();
    engine::RectTransform& words = engine::Widgets::CreateElement(screen, "Small words");
    words.Place({0.5F, 1}, {0, -100}, {900, 200});
    list = &words.gameObject().AddComponent<SmallWordsList>();
    bonuses = &screen.AddComponent<BonusesController>();
    bonuses->Setup(HintButton(screen, "Letter hint"), HintButton(screen, "Word hint"));
    // The grid is the one BoardFixture made, so the drag helpers inherited from there act on the
    // same board as the dialog.
    dialog->Setup(grid, list, bonuses);
    levelNumber = &engine::Widgets::CreateText(screen, "Level number", "");
    levelNumberShort = &engine::Widgets::CreateText(screen, "Level number short", "");
    dialog->SetLevelLabels(levelNumber, levelNumberShort);
    engine::GameObject& clock = engine::GameObject::Create("Daily clock", &screen);
    dailyTimer = &clock.AddComponent<DailyGameTimer>();
    // The digits start as 9, so a clock that nobody has written to reads 9999.
    dailyTimer->Setup(
        {&engine::Widgets::CreateText(clock, "1", "9"), &engine::Widgets::CreateText(clock, "2", "9"),
         &engine::Widgets::CreateText(clock, "3", "9"), &engine::Widgets::CreateText(clock, "4", "9")});
    dialog->SetDailyGameTimer(dailyTimer);
    // Starts hidden, so a clock found active later was switched on after the setup.
    clock.SetActive(false);
    fade = &screen.AddComponent<engine::CanvasGroup>();
    dialog->SetAlphaAnimationCanvasGroup(fade);
    tutorials = TutorialOverlays::Build(screen, grid);
    dialog->SetTutorials(tutorials);
    // Every tutorial counts as seen unless a test says otherwise.
    StoreTutorialFlags(true, true, true);
    graph =
        &screen.AddComponent<engine::NavigationGraph>(std::string(DialogUtil::BaseDialog::ControllerName));
    graph->AddNode(std::string(GameDialog::kName), {});
    graph->AddNode(std::string(CalendarDialog::kName), {});
    neighbours = std::make_shared<RecordingNeighbours>(calls, extras);
    GameScreenNeighbours::Use(neighbours);
    // All four sources are replaced at once. Regular, daily and calendar return the same board, so
    // a test tells them apart by the name in calls; the tutorial alone has its own board.
    GameDialog::Sources() = {Recorded("regular", FixtureLevel()), Recorded("daily", FixtureLevel()),
                             Recorded("calendar", FixtureLevel()), Recorded("tutorial", TutorialLevel())};
    // Goes into the same vector as the neighbours' level-end calls, so their order relative to the
    // solving can be checked.
    solved = GameDialog::OnLevelSolvedEvent().Subscribe([this] { calls.push_back("solved"); });
    endPopup =
        EndGameDialog::OnEndGameShowProcessed().Subscribe([this](const std::string& packId, int words) {
          // The progress is read inside the handler, so the text shows its value when the event
          // fires, not when the test looks later.
          calls.push_back("end popup " + packId + " " + std::to_string(words) + " progress " +
                          std::to_string(PacksDataManager::GetPackProgress(packId)));
        });
  }
  ~GameScreenFixture() override {
    // The shared hooks are cleared before the members go, so nothing reached through them can
    // write into vectors that are being destroyed.
    GameScreenNeighbours::Use(nullptr);
    engine::Settings::Use(nullptr);
  }

  // The stored flags of the first, bonus and extra-coins tutorials.
  void StoreTutorialFlags(bool first, bool bonus, bool extraCoins) {
    store->SetInt(FirstTutorial::kShownKey, first ? 1 : 0);
    store->SetInt(BonusTutorial::kShownKey, bonus ? 1 : 0);
    store->SetInt(FoundAccidentallyAppearedWordTutorial::kShownKey, extraCoins ? 1 : 0);
  }

  // The button and its canvas group sit on the same object, while the cooldown sits on a child.
  // The result holds plain pointers to components that belong to those objects.
  static BonusesController::HintButton HintButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::GameObject& overlay = engine::GameObject::Create("Cooldown", &object);
    BonusCooldown& cooldown = overlay.AddComponent<BonusCooldown>();
    return {&object.AddComponent<engine::Button>(), &object.AddComponent<engine::CanvasGroup>(), &cooldown};
  }
  // The name and level are captured by value because the function is called long after this one
  // returns. Each call adds an entry such as "daily" followed by the id it was asked for.
  std::function<LevelData(std::string_view)> Recorded(std::string name, LevelData level) {
    return [this, name, level](std::string_view id) {
      calls.push_back(name + " " + std::string(id));
      return level;
    };
  }
  // Dereferences the looked-up id directly, so the packs must be initialised and have an entry at
  // that index.
  static std::string FirstPack() { return *PacksDataManager::GetPackId(0); }
  static std::string SecondPack() { return *PacksDataManager::GetPackId(1); }

  // Shows and lets the board be built, laid out and its restored words drawn.
  void ShowLevel(GameState state, const std::string& packId) {
    dialog->ShowInternal(state, packId, true);
    scenario.Step(2);
    // Needs the cells that the two frames before it have built, and gives the following thirty
    // frames settled positions to work from.
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
    scenario.Step(30);
  }
  // The screens went to the calendar since the last ask.
  bool CalendarEntered() {
    // The node is read before the graph is sent back to the game, so a second ask without a new
    // visit returns false.
    const bool entered = graph->CurrentNodeName() == CalendarDialog::kName;
    graph->GoToNodeByName(GameDialog::kName);
    return entered;
  }
  static std::string CalendarPackId() { return CalendarDialog::GetCalendarSelectedDatePackID(); }
  // Empty when nothing is stored under the key, which is how tests check that a game was not
  // saved.
  std::optional<LevelState> Saved(const std::string& key) const { return DataManager::LoadLevelState(key); }

  // Created by its initialiser, so it is ready when the constructor body installs it.
  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  // Declared ahead of the neighbours and the subscriptions. Members are destroyed in reverse
  // order, so those that write here go first.
  std::vector<std::string> calls;
  std::vector<std::string> extras;
  std::shared_ptr<RecordingNeighbours> neighbours;
  GameDialog* dialog = nullptr;
  TutorialOverlays tutorials;
  SmallWordsList* list = nullptr;
  BonusesController* bonuses = nullptr;
  engine::CanvasGroup* fade = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::Text* levelNumberShort = nullptr;
  DailyGameTimer* dailyTimer = nullptr;
  engine::NavigationGraph* graph = nullptr;
  engine::Subscription solved;
  engine::Subscription endPopup;
};

}  // namespace gametest
