// The debug panel's window: the corner trigger and the open panel drawn with Dear ImGui over every presented
// frame, window or offscreen, taking the pointer and keys first while open.
#pragma once

#include "engine/Vector2.h"

namespace engine {

class DebugPanelView {
 public:
  // Installs the window for this run; the program calls it once. Without a drawing backend nothing shows,
  // and the panel works through DebugPanelDriver alone.
  static void Install();
  // The trigger's square at the left edge, just above the bottom banner's strip, in canvas units.
  static Rect TriggerArea();
};

}  // namespace engine
