// Capturing the game's own screen as a readable texture.
#pragma once

#include <optional>

#include "engine/Texture2D.h"

namespace engine {

class ScreenCapture {
 public:
  // The last frame the presenter drew; empty headless without a presenter or before the first frame.
  // Called after the frame's present (at the end of frame) it holds that frame.
  static std::optional<Texture2D> CaptureScreenshotAsTexture();
};

}  // namespace engine
