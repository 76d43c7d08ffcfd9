// The game screen's interface tree after the look's mock-up: header with back and coins, the words list, the
// board and its messages, wired to a GameDialog.
#pragma once

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

class GameDialog;

class GameScreen {
 public:
  // Registers the templates the screen builds from; once per run.
  static void RegisterTemplates();
  // Builds the screen under `root` (a canvas) and returns its dialog, published as GameDialog::Instance.
  static GameDialog& Build(engine::GameObject& root);

  // The row under the board, placed by its bottom: three slots of one size across the screen's centre, the
  // letter hint, the word hint and the coins offer.
  static constexpr float kHintButtonsBottom = 60;
  static constexpr float kHintButtonWidth = 300;
  static constexpr float kHintButtonHeight = 150;
  static constexpr float kHintSlotStep = 340;
  static constexpr float HintSlotX(int slot) { return kHintSlotStep * static_cast<float>(slot - 1); }

  // Puts `item`, a child of the built screen, into `slot` of that row, under the screen's tutorial overlays.
  static void PlaceInHintRow(engine::RectTransform& item, int slot);
};
