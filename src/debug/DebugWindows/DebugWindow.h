// The service layer's debug window on a canvas above the game: its opener, the page row, the log viewer, the
// copy button labelled with the device id and the push-test fields.
#pragma once

#include "engine/Canvas.h"

namespace DebugWindows {

class DebugWindow {
 public:
  static constexpr int SortingOrder = 250;
  // Builds the window, closed, in the active scene.
  static engine::Canvas& Build();
};

}  // namespace DebugWindows
