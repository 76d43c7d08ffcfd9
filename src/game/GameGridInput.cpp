// Following the pointer over the board, and the word check on release.
#include "game/GameGrid.h"

#include <algorithm>

#include "Analytics/PlayedLevelAnalyst.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "game/CurrentWordGridMessage.h"
#include "game/GameGridExtentions.h"
#include "game/GameSound.h"
#include "game/GridMessage.h"
#include "lang/TextCase.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/TouchBlocker.h"

namespace {
// Turns pointer input into a selection of cells and checks the traced word on release. Update
// passes presses, releases and the cell under a held pointer to the handlers; entering a cell
// extends or shortens _selectedCells, which both the label and the check read. A press raises
// _inputInProcess, and OnPointerUp does nothing without it. Release runs CheckWord while the
// selection is still full, then updates the cells, tells the listeners and clears the list.
// SelectWord sends a hinted word down the same path, while SolveGame calls CheckWord directly.
constexpr float kPressPitch = 0.7F;
constexpr float kMaxPitch = 2.0F;

int Sign(int value) {
  return (value > 0) - (value < 0);
}
}  // namespace

void GameGrid::Update() {
  FollowSafeArea();
  const bool locked = TouchBlocker::IsLocked();
  if (engine::Input::PointerDown()) {
    pressWhileLocked_ = locked;
    if (!locked) {
      // With no cell given this only raises _inputInProcess; the selection starts once a cell is
      // entered.
      OnPointerDown(nullptr);
    }
  }
  if (engine::Input::PointerUp()) {
    // A release also drops a press waiting for the unlock, so it can't start a selection
    // afterwards.
    pressWhileLocked_ = false;
    OnPointerUp(nullptr);
    return;
  }
  // A press in a frame of a screen's show or hide would be lost, and with a mouse nothing but a press
  // starts a selection; it counts from the first unlocked frame in which it is still held.
  if (pressWhileLocked_ && !locked && engine::Input::PointerHeld()) {
    pressWhileLocked_ = false;
    OnPointerDown(nullptr);
  }
  // The frame of the press ends here too, so the cell under the pointer is looked up from the next
  // held frame on.
  if (!engine::Input::PointerHeld() || engine::Input::PointerDown() || locked) {
    return;
  }
  const engine::RaycastResult deepest = engine::EventSystem::DeepestHit(engine::Input::PointerPosition());
  if (!deepest.IsValid()) {
    return;
  }
  if (auto* cell = deepest.gameObject->GetComponent<GameCellBase>()) {
    cell->OnPointerEnter();
  }
}

void GameGrid::OnApplicationPause(bool paused) {
  // Leaving the app in the middle of a trace counts as a release, so the word is checked and the
  // selection emptied.
  if (paused && !_selectedCells.empty()) {
    OnPointerUp(nullptr);
  }
}

void GameGrid::OnPointerDown(GameCellBase* cell) {
  if (_inputInProcess) {
    return;
  }
  // Raised before the cell is looked at, so a press beside the letters or on a found cell can
  // still be dragged onto a free one.
  _inputInProcess = true;
  if (cell == nullptr || cell->IsFound()) {
    return;
  }
  _selectedCells.clear();
  SelectCell(cell);
  GameSound::Play(gameObject(), cellClickSoundData, kPressPitch);
}

void GameGrid::OnPointerExit(GameCellBase* /*cell*/) {}

void GameGrid::PlayClick(std::size_t length) {
  // The modulo starts the pitch table over when a selection outgrows it, and the cap holds the
  // product at 2.0: a factor of 3 would give 2.1.
  const float factor = PITCH_FACTOR()[length % PITCH_FACTOR().size()];
  GameSound::Play(gameObject(), cellClickSoundData, std::min(kMaxPitch, factor * kPressPitch));
}

void GameGrid::OnPointerEnter(GameCellBase* cell) {
  if (cell == nullptr || cell->IsFound()) {
    return;
  }
  if (!_inputInProcess) {
    // A mouse passing over the board without a press must not select; on a device without one,
    // entering a cell stands in for the press.
    if (engine::Input::MousePresent()) {
      return;
    }
    OnPointerDown(cell);
  }
  const std::vector<GameCellBase*> run = GetUnselectedCellsTo(cell);
  if (!run.empty()) {
    // One click covers the whole run, pitched by the length before it is added.
    PlayClick(_selectedCells.size());
    for (GameCellBase* added : run) {
      DisconnectCells();
      SelectCell(added);
      ConnectCells();
    }
    return;
  }
  if (!cell->IsSelected()) {
    return;
  }
  const auto at = std::find(_selectedCells.begin(), _selectedCells.end(), cell);
  // Entering the last cell again changes nothing, so a pointer resting on it neither clicks nor
  // redraws the label.
  if (at == _selectedCells.end() || at + 1 == _selectedCells.end()) {
    return;
  }
  // Walking back along the selection drops every cell after the one entered.
  for (auto dropped = at + 1; dropped != _selectedCells.end(); ++dropped) {
    (*dropped)->Select(false);
  }
  DisconnectCells();
  _selectedCells.erase(at + 1, _selectedCells.end());
  if (CurrentWordGridMessage* label = currentWordGridMessage_.Get()) {
    label->UpdateText(lang::TextCase::ToUpper(GameGridExtentions::ToText(_selectedCells)));
  }
  ConnectCells();
  // Less one, to match the way forward: adding a third cell clicks with index 2, and so does
  // falling back to three.
  PlayClick(_selectedCells.size() - 1);
}

// Walks cell by cell from the last selected one to the target along a row or column, so a fast
// drag that skips cells still takes them. From (1,2) to (4,2) the step is (1,0) and the run is
// (2,2), (3,2), (4,2).
std::vector<GameCellBase*> GameGrid::GetUnselectedCellsTo(GameCellBase* target) const {
  if (_selectedCells.empty()) {
    if (target->IsSelected() || target->IsFound()) {
      return {};
    }
    return {target};
  }
  const GameCellBase* last = _selectedCells.back();
  if (!last->Letter() || !target->Letter()) {
    return {};
  }
  const LetterPosition from = last->Letter()->position;
  const LetterPosition to = target->Letter()->position;
  const int dx = Sign(to.x - from.x);
  const int dy = Sign(to.y - from.y);
  // Exactly one axis may differ. From (1,2), a target at (2,3) differs on both and the cell itself
  // on neither; both give an empty run.
  if ((dx == 0) == (dy == 0)) {
    return {};
  }
  std::vector<GameCellBase*> run;
  for (int k = 1;; ++k) {
    GameCellBase* cell = CellAt(from.x + k * dx, from.y + k * dy);
    // An obstacle or a gap ends the run but keeps the cells before it, so the selection may stop
    // short of the target.
    if (cell == nullptr || cell->IsSelected() || cell->IsFound()) {
      break;
    }
    run.push_back(cell);
    if (cell == target) {
      break;
    }
  }
  return run;
}

void GameGrid::SelectCell(GameCellBase* cell) {
  _selectedCells.push_back(cell);
  const std::string text = lang::TextCase::ToUpper(GameGridExtentions::ToText(_selectedCells));
  if (CurrentWordGridMessage* label = currentWordGridMessage_.Get()) {
    label->UpdateText(text);
  } else {
    currentWordGridMessage_ = CurrentWordGridMessage::Show(text);
  }
  cell->Select(true);
}

void GameGrid::OnPointerUp(GameCellBase* /*cell*/) {
  if (!_inputInProcess) {
    return;
  }
  Release();
}

// The order matters: CheckWord and the listeners need the full selection, so it is cleared only
// after both. An empty selection fails the length test and leaves little more than hiding the
// label and lowering the flag.
void GameGrid::Release() {
  const bool found = CheckWord();
  DisconnectCells();
  for (GameCellBase* cell : _selectedCells) {
    cell->UpdateStateToFound(found);
  }
  if (found) {
    ConnectCells();
    wordFound_.InvokeLoggingErrors(_selectedCells);
  }
  if (CurrentWordGridMessage* label = currentWordGridMessage_.Get()) {
    label->Hide();
  }
  _selectedCells.clear();
  _inputInProcess = false;
  if (found) {
    GameSound::Play(gameObject(), foundWordSoundData);
    StepColor();
  }
}

bool GameGrid::CheckWord() {
  if (static_cast<int32_t>(_selectedCells.size()) < MIN_WORD_LENGTH) {
    return false;
  }
  const std::string text = GameGridExtentions::ToText(_selectedCells);
  const std::string shown = lang::TextCase::ToUpper(text);
  if (std::find(_words.begin(), _words.end(), text) != _words.end()) {
    // Dereferenced without a test: a text in _words must also have its entry in _levelDataWords.
    const LevelWord& word = *std::find_if(_levelDataWords.begin(), _levelDataWords.end(),
                                          [&](const LevelWord& w) { return w.word == text; });
    const std::vector<Letter> letters = GameGridExtentions::ToLettersList(_selectedCells);
    // The right text is not enough, as the same letters may be traced over other cells; then the
    // player is told to try another way and the word stays unfound.
    if (word.IsSamePositionsSet(&letters)) {
      if (_playedLevelAnalyst) {
        _playedLevelAnalyst->InputLevelWord(text);
      }
      _foundWords.push_back(text);
      _foundLevelWords.push_back(word);
      // Finding any level word drops the hinted one, even if it was another, so the next letter
      // hint chooses anew.
      wordToHint_.reset();
      for (GameCellBase* cell : _selectedCells) {
        if (cell->IsHinted()) {
          cell->Hint(false);
        }
      }
      return true;
    }
    if (_playedLevelAnalyst) {
      _playedLevelAnalyst->InputLevelWordWrongPosition(text);
    }
    GridMessage::Show(engine::Localization::Format("Try to find in different way message", shown),
                      GridMessage::State::Positive);
    GameSound::Play(gameObject(), tryInDifferentWaySoundData);
    return false;
  }
  // An extra word is rewarded once; tracing it again only brings the message.
  if (accidentallyAppearedWords_.contains(text)) {
    if (_playedLevelAnalyst) {
      _playedLevelAnalyst->InputAlreadyFilledAcceptedWord(text);
    }
    GridMessage::Show(engine::Localization::Format("already found message", shown),
                      GridMessage::State::Neutral);
    return false;
  }
  // An extra word earns its reward but still returns false, because true would make Release treat
  // its cells as found.
  if (dictionary_ && dictionary_(text)) {
    accidentallyAppearedWords_.insert(text);
    extraWordFound_.InvokeLoggingErrors(text);
    std::vector<engine::Vector2> positions;
    for (GameCellBase* cell : _selectedCells) {
      positions.push_back(
          Extentions::RectTransformExtensions::WorldCenter(engine::RectTransform::Of(cell->gameObject())));
    }
    extraCoins_.InvokeLoggingErrors(positions);
    if (_playedLevelAnalyst) {
      _playedLevelAnalyst->InputAcceptedWord(text);
    }
    GameSound::Play(gameObject(), foundAccidentallyAppearedWordSoundData);
    return false;
  }
  return CheckUnknownWord(text);
}

// A first mistake is only remembered, without a message; the message comes when the same text is
// traced again with equal letters. The analyst counts both. The result is always false, so
// CheckWord can pass it straight on.
bool GameGrid::CheckUnknownWord(const std::string& text) {
  LevelWord entry(text, GameGridExtentions::ToLetterPositionsList(_selectedCells));
  if (_playedLevelAnalyst) {
    _playedLevelAnalyst->InputMistake(text);
  }
  // Only the first earlier entry of the text is compared, so the same word on other cells stays silent.
  const auto earlier = std::find_if(_wrongWords.begin(), _wrongWords.end(),
                                    [&](const LevelWord& w) { return w.word == text; });
  if (earlier != _wrongWords.end() && earlier->LettersEquals(&entry.letters)) {
    GridMessage::Show(
        engine::Localization::Format("dont know this word message", lang::TextCase::ToUpper(text)),
        GridMessage::State::Negative);
    return false;
  }
  _wrongWords.push_back(std::move(entry));
  return false;
}

void GameGrid::SelectWord(const LevelWord& levelWord) {
  DisconnectCells();
  _selectedCells.clear();
  for (const Letter& letter : levelWord.letters) {
    if (GameCellBase* cell = CellAt(letter.position.x, letter.position.y)) {
      SelectCell(cell);
    }
  }
  ConnectCells();
  // Submitted whatever the press flag says, so a hint works also when no press is being followed.
  Release();
}

// Runs each level word through CheckWord without the label or the found-word sound that Release
// would bring, but still updates the cells, tells the listeners and steps the colour for each word
// found.
void GameGrid::SolveGame() {
  for (const LevelWord& word : _levelDataWords) {
    _selectedCells.clear();
    for (const Letter& letter : word.letters) {
      if (GameCellBase* cell = CellAt(letter.position.x, letter.position.y)) {
        _selectedCells.push_back(cell);
      }
    }
    const bool found = CheckWord();
    for (GameCellBase* cell : _selectedCells) {
      cell->UpdateStateToFound(found);
    }
    if (found) {
      ConnectCells();
      // A copy, so the listeners' list stays as it is even if one of them changes _selectedCells.
      const std::vector<GameCellBase*> cells = _selectedCells;
      wordFound_.InvokeLoggingErrors(cells);
      StepColor();
    }
  }
  _selectedCells.clear();
  _inputInProcess = false;
}
