// The circle-crossword game screen: starts a saved or new level of the interface language or the calendar
// date, builds and lays out the crossword cells, hands the circle letters to word entry, opens the hints by
// level, shows the tutorials, saves the level after every change and ends it when no cell is left clear. Its
// operations are static and act on the one screen.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Crossword/ConstraintClips.h"
#include "Crossword/CrosswordBuilder.h"
#include "Crossword/CrosswordLevelData.h"
#include "Crossword/Hints.h"
#include "Crossword/IngameTutorial.h"
#include "Crossword/KvxcBonusTutorial.h"
#include "Crossword/LetterCage.h"
#include "Crossword/LetterEnterSystem.h"
#include "Crossword/WordsCollector.h"
#include "FileParser/WordsParser.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "game/GameState.h"
#include "shell/DialogUtil/BaseDialog.h"

class KvxcExtraWordsItemController;

// A level word's cell views in word order; a crossing view is in the lists of both its words.
using GameWordsMap = std::vector<std::pair<std::string, std::vector<engine::Handle<LetterCage>>>>;

class GameDialogWords : public DialogUtil::BaseDialog {
 public:
  static constexpr std::string_view kName = "GameCrossword";
  static constexpr float targetTileSize = 30;
  static constexpr float MAX_SCALE = 9;
  static constexpr bool USE_CROSSING_GENERATION = false;
  static constexpr bool USE_LENGTH_GENERATION = false;
  // Nothing reads it; its text is the word descriptions file's name, "game_words".
  static constexpr std::string_view ABKey = WordsParser::DESCRIPTIONS_FILE_NAME;
  // The letters a circle has room for.
  static constexpr int kCircleSlots = 8;
  // The colour of a cell a hint opened while its words stay open.
  static constexpr engine::Color kHintedColor{1, 235.0F / 255, 4.0F / 255, 1};

  struct Parts {
    CrosswordBuilder* builder = nullptr;
    LetterEnterSystem* letterCircle = nullptr;
    engine::RectTransform* wordsBoard = nullptr;
    WordsCollector* wordsCollector = nullptr;
    IngameTutorial* tutorial = nullptr;
    KvxcBonusTutorial* bonusTutorial = nullptr;
    engine::Text* levelNumber = nullptr;
    engine::Text* levelNumberShort = nullptr;
    Hints* hints = nullptr;
    ConstraintClips* animator = nullptr;
  };

  static engine::Event<>& OnLevelSolvedEvent();
  static engine::Event<engine::Vector2>& OnLevelWordSubmittedEvent();
  // The screen; nullptr before it is created. Valid until it is destroyed.
  static GameDialogWords* Instance();
  static KvxcExtraWordsItemController* ExtraItemController();

  // Goes to the node "GameCrossword" and starts the level of `packId`; preClearField is not used.
  static void Show(GameState gameState, std::string packId, bool preClearField);
  void Setup(const Parts& parts);
  using BaseDialog::ShowInternal;
  void ShowInternal(GameState gameState, std::string packId, bool preClearField);

  // The level words' cell views, and the words submitted in this level; empty without a level.
  static const GameWordsMap& GameWords();
  static std::vector<std::string>& UsedWords();
  // The theme of the last unlocked pack: found words, the circle's light and the ray.
  static engine::Color CurrentCrosswordTheme();
  // The themes, one per pack index in turn.
  static const std::vector<engine::Color>& CrosswordThemas();

  static void SaveLevelData();
  static void EndLevelIfNeeded();
  static void ShowFirstTutorialIfNeeded(bool& canShow);
  static void ShowTutorialIfNeeded(bool& canShow);
  static void ShowFirstLevelTutorialDelayed(float delaySeconds);
  static void HideTutorialIfNeeded();
  static void SwitchLetterCircleActivity(bool flag);
  void ReturnLettersActivity();

  // Reports of word entry, the hints and the collector.
  static void OnLevelWordSubmitted(const std::string& word);
  static void OnWordSubmitted(const std::string& word);
  static void OnAlreadyFilledAcceptedWordSubmitted(const std::string& word);
  static void OnInputMistake(const std::string& word);
  static void CheckWordByLetter(LetterCage* cage);
  static void OnLetterSubmitted(LetterCage* letterCage);
  // True while the word still has a clear cell; a word whose last cells hints opened is completed here.
  static bool CheckWordFreeLetters(const std::string& word);
  static std::vector<std::string> GetWordsWithLetterCage(const LetterCage* letterCage);
  static void AddWordToUsedWords(const std::string& word);
  // Every clear view word by word; a clear crossing view is listed twice.
  static std::vector<LetterCage*> FreeLetters();
  static LevelWordCells LevelWordsFromGameWords();
  static void SwitchUltimateHintActivity();
  static void OnLevelSolvedEventInvoker();

  std::string Name() const override { return std::string(kName); }
  void OnBackPressed() override;
  void OnMenuClicked();
  void OnCalendarClicked();
  void ShowCalendarScreen();
  void OnShopClicked();
  void OnHided();

  // The level in progress; none before a level starts.
  const std::optional<CrosswordLevelData>& LevelData() const { return _levelData; }
  GameState State() const { return _gameState; }
  const std::string& PackId() const { return _packId; }
  bool isCalendarGame() const { return _gameState == GameState::Calendar; }
  bool isLevelWithExtraWord() const { return false; }
  // A level start is running.
  bool Starting() const { return _starting; }
  std::pair<int, int> CurrentCrosswordWidthAndHeight() const { return _currentCrosswordWidthAndHeight; }
  int CurrentCrosswordSize() const { return _currentCrosswordSize; }
  std::set<std::string>& WordsMistake() { return _wordsMistake; }
  LetterEnterSystem* LetterCircle() const { return _letterCircle.Get(); }
  Hints* GetHints() const { return _hints.Get(); }
  WordsCollector* Collector() const { return _wordsCollector.Get(); }

  void RebuildNetIfCached();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine StartLevel(std::string packId, int token);
  // The saved record of the start, or none (an unreadable or unplayable one kept aside).
  std::optional<CrosswordLevelData> SavedRecord(int level) const;
  // A new level, or none after telling the player it cannot be made.
  std::optional<CrosswordLevelData> GenerateNewLevel(const std::string& packId, int level);
  engine::Routine LoadCrosswordData(LevelWordCells data, std::u16string crosswordLetters, int token);
  engine::Routine CacheAndBuildNet(LevelWordCells words, int token);
  LetterCage* CreateCage();
  void ResetLevelObjects(const std::string& letters);
  static void DestroyAllChildren(engine::RectTransform& parent);
  engine::Routine OnLevelSolved();
  void LevelEndCalendar();
  void LevelEndRegular();
  void SetupLevelLabel();
  // Gives up the start: the player is told, and the screen goes back.
  void LeaveForNoLevel(const std::string& why);
  void ListenToSafeArea(bool listen);
  static void CheckHintedWordsForFreeLetters(const std::vector<LetterCage*>& letters);
  static void PaintHintedLetters(const std::string& word);
  static std::vector<LetterCage*> Cages(const std::string& word);
  static engine::Vector2 MiddleCellPosition(const std::vector<LetterCage*>& cages);

  int iterationsCount = 130;
  engine::Handle<CrosswordBuilder> _builder;
  engine::Handle<LetterEnterSystem> _letterCircle;
  engine::Handle<engine::RectTransform> _wordsBoard;
  engine::Handle<WordsCollector> _wordsCollector;
  engine::Handle<IngameTutorial> _tutorial;
  engine::Handle<KvxcBonusTutorial> _bonusTutorial;
  engine::Handle<engine::Text> levelNumber;
  engine::Handle<engine::Text> levelNumberShort;
  GameWordsMap _gameWords;
  engine::Handle<Hints> _hints;
  std::set<std::string> _wordsMistake;
  engine::Handle<ConstraintClips> _animator;
  bool _isCached = false;
  int _currentCrosswordSize = 0;
  std::pair<int, int> _currentCrosswordWidthAndHeight;
  GameState _gameState = GameState::Regular;
  std::optional<CrosswordLevelData> _levelData;
  std::string _packId;
  // Each start takes the next token; a start whose token is no longer the newest stops at its next wait.
  int _startToken = 0;
  bool _starting = false;
  bool _ending = false;
  engine::Subscription _safeArea;
  engine::Subscription _tutorialClosed;
};
