// The calendar screen's interface tree: header with back and coins, the month title between its paging
// arrows, the completed-days counter, the week header, the 42 day cells and the selected day's banner.
#pragma once

#include "engine/GameObject.h"

class CalendarDialog;

class CalendarScreen {
 public:
  // Builds the screen under `root` (a canvas) as the view ("Screens", "Calendar"), hidden until the
  // navigation graph enters its node, and returns its dialog, published as CalendarDialog::Instance.
  static CalendarDialog& Build(engine::GameObject& root);
};
