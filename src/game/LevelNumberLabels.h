// The header's level number, shown in full or in its short form while a tournament needs the room.
#pragma once

#include "engine/Text.h"

class LevelNumberLabels {
 public:
  // Writes the next global level into both labels (either may be null) and shows only the one that fits:
  // the short form when `tournament`, else the full one.
  static void Show(engine::Text* full, engine::Text* brief, bool tournament);
};
