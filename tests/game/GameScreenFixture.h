// The game screen over the 4 × 4 board: packs of one language, an in-memory store, level sources that
// record which one was asked, and neighbours that record the calls the screen hands over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "GameLogic/LevelState.h"
#include "engine/Localization.h"
#include "engine/Settings.h"
#include "game/BonusesController.h"
#include "game/GameDialog.h"
#include "game/GameScreenNeighbours.h"
#include "game/SmallGridWord.h"
#include "game/SmallWordsList.h"
#include "game/WordColorFactory.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace gametest {

// A 3 × 3 board, distinct from the fixture level, standing for the tutorial level.
inline LevelData TutorialLevel() {
  return LevelData(
      3,
      std::vector<LevelWord>{LevelWord("abc", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}}),
                             LevelWord("def", std::vector<LetterPosition>{{1, 0}, {1, 1}, {1, 2}}),
                             LevelWord("ghi", std::vector<LetterPosition>{{2, 0}, {2, 1}, {2, 2}})},
      std::nullopt);
}

class RecordingNeighbours : public GameScreenNeighbours {
 public:
  explicit RecordingNeighbours(std::vector<std::string>& calls) : calls_(calls) {}
  bool FirstTutorialWasShown() override { return tutorialShown; }
  std::string CalendarSelectedDatePackId() override { return calendarPackId; }
  float DailySpentTime() override { return spentTime; }
  bool TournamentRunning() override { return false; }
  void ShowEndGameDialog(std::string_view packId, int words) override {
    calls_.push_back("end popup " + std::string(packId) + " " + std::to_string(words) + " progress " +
                     std::to_string(PacksDataManager::GetPackProgress(packId)));
  }
  void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst&) override {
    calls_.push_back("oxygen popup " + std::string(packId));
  }
  void ShowCompleteDailyGameDialog(float spent) override {
    calls_.push_back("daily popup " + std::to_string(spent));
  }
  void OnDailyGameOver(int64_t millis) override { calls_.push_back("daily over " + std::to_string(millis)); }
  void ShowCalendarDialog() override { calls_.push_back("calendar"); }
  void AdvanceBattlePass() override { calls_.push_back("battle pass"); }
  void SendAttributionEvent(std::string_view name) override { calls_.push_back(std::string(name)); }
  void ShowMainMenu() override { calls_.push_back("main menu"); }

  bool tutorialShown = true;
  std::string calendarPackId = "day_2026_12_26";
  float spentTime = 0;

 private:
  std::vector<std::string>& calls_;
};

class GameScreenFixture : public BoardFixture {
 protected:
  GameScreenFixture() {
    engine::Settings::Use(store);
    engine::Localization::SetCurrentLanguageCode("ru");
    PacksDataManager::InitPacks();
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
    dialog->Setup(grid, list, bonuses);
    levelNumber = &engine::Widgets::CreateText(screen, "Level number", "");
    levelNumberShort = &engine::Widgets::CreateText(screen, "Level number short", "");
    dialog->SetLevelLabels(levelNumber, levelNumberShort);
    fade = &screen.AddComponent<engine::CanvasGroup>();
    dialog->SetAlphaAnimationCanvasGroup(fade);
    neighbours = std::make_shared<RecordingNeighbours>(calls);
    GameScreenNeighbours::Use(neighbours);
    GameDialog::Sources() = {Recorded("regular", FixtureLevel()), Recorded("daily", FixtureLevel()),
                             Recorded("calendar", FixtureLevel()), Recorded("tutorial", TutorialLevel())};
    solved = GameDialog::OnLevelSolvedEvent().Subscribe([this] { calls.push_back("solved"); });
  }
  ~GameScreenFixture() override {
    GameScreenNeighbours::Use(nullptr);
    engine::Settings::Use(nullptr);
  }

  static BonusesController::HintButton HintButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::GameObject& overlay = engine::GameObject::Create("Cooldown", &object);
    BonusCooldown& cooldown = overlay.AddComponent<BonusCooldown>();
    return {&object.AddComponent<engine::Button>(), &object.AddComponent<engine::CanvasGroup>(), &cooldown};
  }
  std::function<LevelData(std::string_view)> Recorded(std::string name, LevelData level) {
    return [this, name, level](std::string_view id) {
      calls.push_back(name + " " + std::string(id));
      return level;
    };
  }
  static std::string FirstPack() { return *PacksDataManager::GetPackId(0); }
  static std::string SecondPack() { return *PacksDataManager::GetPackId(1); }

  // Shows and lets the board be built, laid out and its restored words drawn.
  void ShowLevel(GameState state, const std::string& packId) {
    dialog->ShowInternal(state, packId, true);
    scenario.Step(2);
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
    scenario.Step(30);
  }
  std::optional<LevelState> Saved(const std::string& key) const { return DataManager::LoadLevelState(key); }

  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  std::vector<std::string> calls;
  std::shared_ptr<RecordingNeighbours> neighbours;
  GameDialog* dialog = nullptr;
  SmallWordsList* list = nullptr;
  BonusesController* bonuses = nullptr;
  engine::CanvasGroup* fade = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::Text* levelNumberShort = nullptr;
  engine::Subscription solved;
};

}  // namespace gametest
