// The main menu's interface tree after the look of the game screen: header with settings, title and coins,
// the collected words, the mode buttons, the pack list (or the plant view) and the play button.
#pragma once

#include "engine/GameObject.h"

class MainDialog;

class MainScreen {
 public:
  // The band above the play button that the pack list leaves free for the daily card, from the screen's
  // bottom edge.
  static constexpr float kDailyCardBottom = 340;
  static constexpr float kDailyCardTop = 550;

  // Builds the menu under `root` (a canvas) as the view ("Screens", "Main"), hidden until the navigation
  // graph enters its node, and returns its dialog, published as MainDialog::Instance.
  static MainDialog& Build(engine::GameObject& root);
};
