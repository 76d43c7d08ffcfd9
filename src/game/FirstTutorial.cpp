// The first tutorial's launch, demonstration steps and end.
#include "game/FirstTutorial.h"

#include <optional>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "GameLogic/TutorialLevelComposer.h"
#include "core/RCManager.h"
#include "engine/Settings.h"
#include "engine/Waits.h"
#include "game/WordColorFactory.h"

// Runs a scripted demonstration on a separate board and stores a flag once it has closed. Launch
// freezes the level's board, flattens the words' letters into one list of positions and triggers
// the hand animation; OnHandAnimationStarted then starts a coroutine that moves the hand and
// selects a cell per step. The index currentPositionToHighlight is the shared progress of the
// walk. Taps are ignored until OnTutorialCompleted has been called, and OnTutorialExit hides the
// overlay, frees the board and stores the flag.
bool FirstTutorial::WasShown() {
  return engine::Settings::Current().GetInt(kShownKey) == 1;
}

bool FirstTutorial::NeedShowOnFirstStart() {
  return !WasShown() && RCManager::GetBool(RCManager::NEED_SHOW_FIRST_TUTORIAL_ON_FIRST_START);
}

bool FirstTutorial::ShowIfNeed() {
  if (WasShown()) {
    return false;
  }
  Launch();
  return true;
}

void FirstTutorial::Launch() {
  _isComplete = false;
  currentPositionToHighlight = 0;
  _positionsForTutorial.clear();
  if (engine::GameObject* container = tutorialContainer.Get()) {
    container->SetActive(true);
  }
  HoldLevelGrid(true);
  const LevelData level = TutorialLevelComposer::ComposeLevelData(std::nullopt);
  // Word 2 first: it is the straight one, the easiest to follow.
  for (const std::size_t index : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
    if (index < level.words.size()) {
      for (const Letter& letter : level.words[index].letters) {
        _positionsForTutorial.push_back(letter.position);
      }
    }
  }
  if (WordColorFactory* colors = WordColorFactory::Instance()) {
    colors->SetColorIndex(startColorIndex);
  }
  if (GameGrid* grid = tutorialGameGrid.Get()) {
    grid->PopulateGrid(level, false);
  }
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("start tutorial hand animation");
  }
}

void FirstTutorial::OnHandAnimationStarted() {
  // A walk still running is stopped first; two of them would advance the same index and skip the
  // hand past cells.
  StopAllCoroutines();
  StartCoroutine(WalkHand());
}

engine::Routine FirstTutorial::WalkHand() {
  while (currentPositionToHighlight < static_cast<int>(_positionsForTutorial.size())) {
    // The grid is fetched again on each pass because the handle may have emptied during the wait.
    // A missing cell or hand skips the move, but the step still counts, so the walk ends.
    GameGrid* grid = tutorialGameGrid.Get();
    const LetterPosition next = _positionsForTutorial[static_cast<std::size_t>(currentPositionToHighlight)];
    GameCellBase* cell = grid != nullptr ? grid->CellAt(next.x, next.y) : nullptr;
    if (cell != nullptr && hand) {
      hand->SetPosition(engine::RectTransform::Of(cell->gameObject()).Position());
    }
    co_await engine::WaitForSeconds(kStepSeconds);
    SelectNextCell();
  }
}

void FirstTutorial::SelectNextCell() {
  if (currentPositionToHighlight >= static_cast<int>(_positionsForTutorial.size())) {
    return;
  }
  const std::size_t current = static_cast<std::size_t>(currentPositionToHighlight);
  std::optional<LetterPosition> previous;
  // The first letter of a word has no predecessor, so no link is drawn from the word before. With
  // three letters a word, indices 0, 3 and 6 pass none, while index 4 passes position 3.
  if (currentPositionToHighlight % _lettersInWord != 0) {
    previous = _positionsForTutorial[current - 1];
  }
  if (GameGrid* grid = tutorialGameGrid.Get()) {
    grid->SelectCellForTutorial(_positionsForTutorial[current], previous);
  }
  ++currentPositionToHighlight;
  // The colour moves on after a word's last letter: starting at 17, the three words use 17, 18 and
  // 19, and the index is left at 20.
  if (currentPositionToHighlight % _lettersInWord == 0) {
    if (WordColorFactory* colors = WordColorFactory::Instance()) {
      colors->SetColorIndex(colors->ColorIndex() + 1);
    }
  }
}

void FirstTutorial::OnClick() {
  if (!_isComplete) {
    return;
  }
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("disappearence");
  }
}

void FirstTutorial::HoldLevelGrid(bool hold) {
  if (GameGrid* grid = levelGrid.Get()) {
    grid->SetEnabled(!hold);
  }
}

// After a normal exit this frees the board a second time, which changes nothing.
void FirstTutorial::OnDisable() {
  // Leaving the screen mid-tutorial gives the board back; the tutorial shows again at the next show.
  HoldLevelGrid(false);
}

void FirstTutorial::OnTutorialExit() {
  if (engine::GameObject* container = tutorialContainer.Get()) {
    container->SetActive(false);
  }
  HoldLevelGrid(false);
  engine::Settings::Current().SetInt(kShownKey, 1);
  AndroidIosFirebaseAnalyticsManager::LogTutorialCompleted("first");
}
