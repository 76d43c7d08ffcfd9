// The game screen: chooses the level of a show (saved, composed or the tutorial level), builds the board and
// the words list, saves the level in progress after every change and runs the end of a solved level.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CanvasGroup.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "game/BonusesController.h"
#include "game/DailyGameTimer.h"
#include "game/GameGrid.h"
#include "game/GameState.h"
#include "game/SmallWordsList.h"
#include "game/TutorialOverlays.h"
#include "levelstate/LevelData.h"
#include "levelstate/LevelState.h"
#include "shell/DialogUtil/BaseDialog.h"

class GameCellBase;
class PlayedLevelAnalyst;

class GameDialog : public DialogUtil::BaseDialog {
 public:
  static constexpr std::string_view kName = "Game";
  // The key under which a saved level that could not be used is kept for inspection.
  static constexpr std::string_view kUnreadableSuffix = "_unreadable";
  // Global level numbers whose completion is reported to attribution.
  static constexpr int kMilestones[] = {1, 5, 10, 20, 50, 100, 200, 300, 500, 800, 1000};

  // Where levels come from; the level composer unless a caller replaces them.
  struct LevelSources {
    std::function<LevelData(std::string_view packId)> regular;
    std::function<LevelData(std::string_view packId)> daily;
    std::function<LevelData(std::string_view packId)> calendar;
    std::function<LevelData(std::string_view packId)> tutorial;
  };
  static LevelSources& Sources();

  // Raised once per solved regular level, after its saved state is cleared.
  static engine::Event<>& OnLevelSolvedEvent();
  // Raised for every level word found, with the world position of its middle cell.
  static engine::Event<engine::Vector2>& OnLevelWordSubmitted();
  // The screen, published when created; nullptr before.
  static GameDialog* Instance();

  // Goes to the screen's node and shows the level of `packId` in `gameState`.
  static void Show(GameState gameState, std::string packId, bool preClearCells);

  // The scene's references; `bonuses` may be null (no hint buttons).
  void Setup(GameGrid* grid, SmallWordsList* list, BonusesController* bonuses = nullptr);
  // The group faded in at each show and out at the end of a level.
  void SetAlphaAnimationCanvasGroup(engine::CanvasGroup* group) { alphaAnimationCanvasGroup = group; }
  // The "Level N" line and its short form shown while a tournament runs.
  void SetLevelLabels(engine::Text* number, engine::Text* numberShort);
  // The tutorial overlays the screen starts; a screen without them shows none.
  void SetTutorials(const TutorialOverlays& overlays);
  void SetDailyGameTimer(DailyGameTimer* timer) { dailyGameTimer = timer; }

  std::string Name() const override { return std::string(kName); }
  using BaseDialog::ShowInternal;
  // The show sequence: stops what runs, chooses the level, builds the board one frame later and restores it.
  void ShowInternal(GameState gameState, std::string packId, bool preClearCells);
  void OnBackPressed() override { OnMenuClicked(); }
  // Opens the pause popup.
  void OnMenuClicked();
  // The time of a timed level ran out: the result popup in its lose state.
  void OnTimeIsUp();
  // Saves the level after a hint, unless the show is daily.
  void OnHintUsed();
  // The letter hint on the list's chosen word: one letter opened (the last one finds the word), one spent.
  void OnLetterBonusClicked();
  // The word hint: a whole word shown in the list, one spent.
  void OnWordBonusClicked();

  // The saved level of the current show, or none (always none in daily games). A record that does not parse
  // or does not belong to the pack's board is logged and moved under the "_unreadable" key.
  std::optional<LevelState> LoadLevel();
  // Writes the level in progress of the current show.
  void SaveLevel();
  // The end-of-level routine.
  engine::Routine OnLevelSolved();

  // Debug hooks. Finds every remaining word; ends the level at once, solved or not; raises the level-solved
  // event; advances the newest pack and opens its next level in place.
  void OnCompleteLevel();
  void OnLevelSolvedCheat();
  static void OnLevelSolvedEventInvoker();
  void ToNextLevel();

  bool IsDailyGame() const { return _gameState == GameState::Daily; }
  bool IsCalendarGame() const { return _gameState == GameState::Calendar; }
  GameState State() const { return _gameState; }
  const std::string& PackId() const { return packId; }
  const LevelData& GetLevelData() const { return levelData; }
  GameGrid* GetGameGrid() const;
  SmallWordsList* GetSmallWordsList() const;
  // The end-of-level routine is running.
  bool IsEndingLevel() const { return endingLevel_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string StateKey() const;
  // The saved state and the level of the show (with its collector taken for the board); the state is none
  // when the level shown is not the saved one.
  std::optional<LevelState> ChooseLevel();
  LevelData ChooseCurrentLevelData(const std::optional<LevelState>& state);
  // The grid's events, the hint buttons and the level labels for the chosen level.
  void SetupScreen(bool preClearCells);
  LevelData Compose(const std::function<LevelData(std::string_view)>& source, std::string_view packId);
  void SetupGameGrid(bool preClearCells);
  void SetupAdditionalUI();
  // Stops a running fade and moves the group's alpha linearly to `to` over 0.5 s of game time.
  void AnimateOpaque(float to);
  engine::Routine Fade(float to);
  engine::Routine Populate(std::optional<LevelState> state);
  void RestoreGridFromState(const LevelState& state, int startColor);
  void StartLevelEnd();
  void OnFoundWord(const std::vector<GameCellBase*>& cells);
  void OnFoundAccidentallyAppearedWord(const std::string& word);
  void ReceiveExtraCoins(const std::vector<engine::Vector2>& positions);
  engine::Routine ReceiveExtraCoinsDelayed(std::vector<engine::Vector2> positions);
  void ShowTutorials();
  void ArmRewardOffer();
  engine::Routine AddCalendarFlower();
  void ClearLevelLabels();
  void HideDailyGameTimer();
  // The daily clock's time; 0 without a clock.
  float DailySpentTime() const;
  // The level's collector, or a fresh one for a level saved without it by an earlier version.
  LevelData WithCollector(LevelData level) const;
  // Stores the play record once the level-end popup has finished showing.
  std::function<void()> SaveRecordWhenShown() const;
  void LevelEndRegular();
  // LevelEndRegular's bookkeeping, written in one batch.
  void WriteLevelEndRegular();
  void LevelEndDaily();
  void LevelEndCalendar();
  // "start_level" or "finish_level" of the calendar day played.
  void SendCalendarLevelEvent(std::string_view name) const;

  LevelData levelData;
  std::shared_ptr<PlayedLevelAnalyst> analyst_;
  engine::Handle<GameGrid> gameGrid;
  engine::Handle<SmallWordsList> smallWordsList;
  engine::Handle<BonusesController> bonusesController;
  engine::Handle<engine::CanvasGroup> alphaAnimationCanvasGroup;
  engine::Coroutine _opaqueCoroutine;
  engine::Handle<DailyGameTimer> dailyGameTimer;
  engine::Handle<engine::Text> levelNumber;
  engine::Handle<engine::Text> levelNumberShort;
  engine::Handle<FirstTutorial> tutorial;
  engine::Handle<BonusTutorial> bonusTutorial;
  engine::Handle<FoundAccidentallyAppearedWordTutorial> extraCoinsTutorial;
  engine::Handle<PackWordTutorial> packWordTutorial;
  std::string packId;
  GameState _gameState = GameState::Regular;
  bool endingLevel_ = false;
};
