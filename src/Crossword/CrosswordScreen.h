// The circle-crossword screen's interface tree after the look's mock-up: header, the crossword board, the
// typed word, the letter circle with its hint, shuffle and collector buttons, the clouds, the veil, the
// rockets and the tutorials, wired to a GameDialogWords.
#pragma once

#include "engine/GameObject.h"

class GameDialogWords;

class CrosswordScreen {
 public:
  // Registers the templates the screen builds from; once per run.
  static void RegisterTemplates();
  // Builds the screen under `root` (a canvas), hidden until its node is entered, and returns its dialog,
  // published as GameDialogWords::Instance.
  static GameDialogWords& Build(engine::GameObject& root);
};
