// The letter board of the game screen: builds one cell per board cell of a level, follows the pointer each
// frame as straight runs along rows and columns, draws the links of the selection and checks the word on
// release (a level word on its own cells, an extra dictionary word, or a mistake).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameCellBase.h"
#include "game/IPointerListener.h"
#include "levels/LevelWord.h"
#include "levels/MaskableWord.h"
#include "levelstate/LevelData.h"

class PlayedLevelAnalyst;

class GameGrid : public engine::Component, public IPointerListener {
 public:
  // Why the grid cannot show the level (no board, a word whose text and cells differ in length, a word twice,
  // a cell outside the board or shared), or empty when it can: the one check of composed and saved levels.
  static std::string WhyUnplayable(const LevelData& levelData);
  // Pitch steps of the click of a selected cell: entry i is the product of the first i + 1 intervals.
  static const std::array<float, 21>& PITCH_FACTOR();
  // Answers whether a text (the level's case, UTF-8) is a word of the dictionary.
  using Dictionary = std::function<bool(std::string_view word)>;

  int32_t MIN_WORD_LENGTH = 3;
  int32_t maxCellWidth = 100;
  int32_t maxCellHeight = 106;
  // The template each cell is built from.
  std::string cellTemplate = "GameCell";
  // Sound entries (clips of the sound list).
  std::string cellClickSoundData = "letter";
  std::string foundWordSoundData = "word_found";
  std::string foundAccidentallyAppearedWordSoundData = "coin";
  std::string tryInDifferentWaySoundData = "wrong_word";

  // The level word was found; its cells in selection order (valid during the call).
  engine::Event<const std::vector<GameCellBase*>&>& WordFoundEvent() { return wordFound_; }
  // An extra dictionary word was found; its text.
  engine::Event<const std::string&>& FoundAccidentallyAppearedWordEvent() { return extraWordFound_; }
  // Coins for an extra word: the world position of each of its cells.
  engine::Event<const std::vector<engine::Vector2>&>& OnExtraCoinsReceiveEvent() { return extraCoins_; }

  // Checks the record, then builds its board: false, with a log line and the old board kept, for a record
  // with no words, a word whose length differs from its cells, a cell outside the board or two letters on
  // one cell. `analyst` may be null (nothing is recorded).
  bool PopulateGrid(const LevelData& levelData, bool interactableCells,
                    std::shared_ptr<PlayedLevelAnalyst> analyst = nullptr);
  // Destroys every cell; nothing without a board.
  void DestroyExistingCells(bool immediate);
  // The dictionary test of extra words; without one no extra word is accepted.
  void SetDictionary(Dictionary dictionary) { dictionary_ = std::move(dictionary); }

  bool IsSolved() const { return _foundWords.size() == _words.size(); }
  int GridDimen() const { return gridDimen_; }
  // The cell at row x, column y, or nullptr outside the board; valid until the board is rebuilt.
  GameCellBase* CellAt(int x, int y) const;
  const std::vector<std::string>& GetFoundWords() const { return _foundWords; }
  const std::set<std::string>& AccidentallyAppearedWords() const { return accidentallyAppearedWords_; }
  // The selection in the order selected; valid until the next frame.
  const std::vector<GameCellBase*>& SelectedCells() const { return _selectedCells; }
  // The letter positions of every hinted cell, row by row.
  std::vector<LetterPosition> GetHintedPositions() const;
  // The word the letter hint works on, or nullptr.
  const LevelWord* WordToHint() const { return wordToHint_ ? &*wordToHint_ : nullptr; }
  void SetWordToHint(const LevelWord& word) { wordToHint_ = word; }

  // Restoring a saved level after PopulateGrid.
  void RestoreFoundWords(const std::vector<std::string>& texts);
  void RestoreHints(const std::vector<LetterPosition>& positions);
  void RestoreAccidentallyAppearedWords(const std::vector<std::string>& texts);

  // The letter hint: opens the next unhinted cell of the hinted word (`requiredWord`, case ignored, else the
  // remembered one, else the first unfound word); opening its last cell finds the word. None with no stock,
  // no target or nothing opened; else the word's mask after the hint.
  std::optional<MaskableWord> ApplyLetterBonus(const std::optional<std::string>& requiredWord, int count);
  // Selects a level word's cells and submits them as a release does (the letter hint's whole word).
  void SelectWord(const LevelWord& levelWord);
  // Debug: submits every level word in turn.
  void SolveGame();
  void RefreshAllConnectionsView();
  // The first tutorial's demonstration: the cell at `position` takes the found look at once, linked from
  // `prevPosition` when there is one; every link is drawn again.
  void SelectCellForTutorial(const LetterPosition& position,
                             const std::optional<LetterPosition>& prevPosition);

  void OnPointerEnter(GameCellBase* cell) override;
  void OnPointerExit(GameCellBase* cell) override;
  void OnPointerUp(GameCellBase* cell) override;
  void OnPointerDown(GameCellBase* cell) override;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // While enabled: lays the board out again when the safe area or the screen size changed since the last
  // frame, at once and 0.1 s later.
  void FollowSafeArea();
  bool Validate(const LevelData& levelData) const;
  void SetupGridLayout(int n);
  // The unselected cells from the last selected one to `target` along its row or column.
  std::vector<GameCellBase*> GetUnselectedCellsTo(GameCellBase* target) const;
  void SelectCell(GameCellBase* cell);
  void PlayClick(std::size_t length);
  bool CheckWord();
  bool CheckUnknownWord(const std::string& text);
  GameCellBase::NeighbourMap NeighbourMapOf(const LetterPosition& position) const;
  void ShowCellsConnection(GameCellBase* a, GameCellBase* b);
  void ConnectCells();
  void DisconnectCells();
  void Release();
  void StepColor();
  engine::Routine ShowRestoredWord(std::vector<Letter> letters);

  std::vector<GameCellBase*> _selectedCells;
  std::vector<std::string> _words;
  std::vector<std::string> _foundWords;
  std::vector<LevelWord> _foundLevelWords;
  std::vector<LevelWord> _wrongWords;
  std::set<std::string> accidentallyAppearedWords_;
  std::vector<LevelWord> _levelDataWords;
  std::vector<engine::Handle<GameCellBase>> cellsList_;
  int gridDimen_ = 0;
  std::string _packWord;
  std::shared_ptr<PlayedLevelAnalyst> _playedLevelAnalyst;
  bool _inputInProcess = false;
  // A press came while touches were locked; it starts the selection once they unlock, if still held.
  bool pressWhileLocked_ = false;
  engine::Rect lastSafeArea_;
  engine::Vector2 lastScreenSize_;
  std::optional<LevelWord> wordToHint_;
  engine::Handle<CurrentWordGridMessage> currentWordGridMessage_;
  Dictionary dictionary_;
  engine::Event<const std::vector<GameCellBase*>&> wordFound_;
  engine::Event<const std::string&> extraWordFound_;
  engine::Event<const std::vector<engine::Vector2>&> extraCoins_;
};
