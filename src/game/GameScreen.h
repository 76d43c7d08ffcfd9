// The game screen's interface tree after the look's mock-up: header with back and coins, the words list, the
// board and its messages, wired to a GameDialog.
#pragma once

#include "engine/GameObject.h"

class GameDialog;

class GameScreen {
 public:
  // Registers the templates the screen builds from; once per run.
  static void RegisterTemplates();
  // Builds the screen under `root` (a canvas) and returns its dialog, published as GameDialog::Instance.
  static GameDialog& Build(engine::GameObject& root);
};
