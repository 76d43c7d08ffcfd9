// The first tutorial: on the fixed 3 × 3 tutorial level, shown on its own board inside the overlay, a hand
// traces the three words one cell at a time; a tap then closes it. Stored as shown once it has closed.
#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "game/GameGrid.h"
#include "levelstate/LevelData.h"

class FirstTutorial : public engine::Component {
 public:
  static constexpr const char* kShownKey = "IsFirstTutorialShowed";
  // Seconds the hand rests on each cell of the demonstration.
  static constexpr float kStepSeconds = 0.45F;

  // The stored flag is the integer 1; anything else reads "not shown".
  static bool WasShown();
  // Not shown yet and the remote first-start switch is on: the menu then opens the first level at once.
  static bool NeedShowOnFirstStart();

  engine::Handle<GameGrid> tutorialGameGrid;
  // The level's own board, kept still while the tutorial shows: the level beneath stays unplayed.
  engine::Handle<GameGrid> levelGrid;
  engine::Handle<engine::GameObject> tutorialContainer;
  engine::Handle<engine::Animator> tutorialAnimationController;
  engine::Handle<engine::RectTransform> hand;
  int startColorIndex = 17;
  int currentPositionToHighlight = 0;

  // Launches the tutorial when it was not shown yet; answers whether it did.
  bool ShowIfNeed();
  // A tap on the overlay: closes the tutorial once the demonstration has ended.
  void OnClick();
  // One step of the demonstration; the hand animation calls it.
  void SelectNextCell();
  void OnTutorialCompleted() { _isComplete = true; }
  // The closing animation has ended: the overlay hides and the tutorial is stored as shown.
  void OnTutorialExit();
  // The hand animation has started: it walks the hand over the cells in order.
  void OnHandAnimationStarted();

  bool IsComplete() const { return _isComplete; }
  const std::vector<LetterPosition>& PositionsForTutorial() const { return _positionsForTutorial; }

 protected:
  void OnDisable() override;

 private:
  void Launch();
  void HoldLevelGrid(bool hold);
  engine::Routine WalkHand();

  std::vector<LetterPosition> _positionsForTutorial;
  int _lettersInWord = 3;
  bool _isComplete = false;
};
