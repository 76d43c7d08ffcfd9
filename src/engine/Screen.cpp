// The run's screen size and the canvas scale derived from it.
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/detail/InterfaceState.h"

namespace engine {

// Keeps the pixel size in the shared interface state and derives the canvas mapping from it on
// each call, so a new size shows at once. CanvasSize divides the pixels by ScaleFactor, and
// CanvasArea multiplies back to place the canvas.
int Screen::Width() {
  return detail::Interface().screen.width;
}

int Screen::Height() {
  return detail::Interface().screen.height;
}

void Screen::SetSize(int width, int height) {
  detail::ScreenState& screen = detail::Interface().screen;
  // The minimum of 1 keeps the logarithms in ScaleFactor finite.
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
}

float Screen::ScaleFactor() {
  const detail::ScreenState& screen = detail::Interface().screen;
  const float logWidth = std::log2(static_cast<float>(screen.width) / screen.referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screen.height) / screen.referenceResolution.y);
  // For 2160 × 1920 pixels and a 1080 × 1920 reference the logarithms are 1 and 0: Expand takes
  // the smaller, a scale of 1, while a match of 0.5 gives about 1.41.
  if (screen.matchMode == ScreenMatchMode::Expand) {
    return std::exp2(std::min(logWidth, logHeight));
  }
  return std::exp2(logWidth + (logHeight - logWidth) * screen.matchWidthOrHeight);
}

Vector2 Screen::CanvasSize() {
  const float scale = ScaleFactor();
  const Vector2 whole{static_cast<float>(Width()) / scale, static_cast<float>(Height()) / scale};
  const detail::ScreenState& screen = detail::Interface().screen;
  if (screen.matchMode == ScreenMatchMode::Expand) {
    return {std::min(whole.x, screen.referenceResolution.x), whole.y};
  }
  return whole;
}

Rect Screen::CanvasArea() {
  // In that Expand case the column is 1080 pixels wide and starts at x = 540.
  const float width = std::min(static_cast<float>(Width()), std::round(CanvasSize().x * ScaleFactor()));
  return {std::floor((static_cast<float>(Width()) - width) / 2), 0, width, static_cast<float>(Height())};
}

}  // namespace engine
