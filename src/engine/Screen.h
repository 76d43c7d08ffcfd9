// The screen the interface is drawn on: its size in pixels and how canvas units map to them.
#pragma once

#include "engine/Vector2.h"

namespace engine {

class Screen {
 public:
  // Pixels of the window or offscreen surface; 540 × 960 until a presenter, a window resize or a test sets
  // another size.
  static int Width();
  static int Height();
  // Sizes below 1 pixel are raised to 1.
  static void SetSize(int width, int height);

  // Pixels per canvas unit, by the canvas scaler's rule (CanvasScaler.h).
  static float ScaleFactor();
  // The canvas's size in canvas units: 1080 × 1920 on a screen of the reference's shape.
  static Vector2 CanvasSize();
  // The pixels the canvas covers, x from the left edge: the whole screen, or a centred column of a screen
  // wider than the reference's shape under the scaler's Expand rule.
  static Rect CanvasArea();
};

}  // namespace engine
