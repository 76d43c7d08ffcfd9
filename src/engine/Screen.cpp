// The run's screen size and the canvas scale derived from it.
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/detail/InterfaceState.h"

namespace engine {

int Screen::Width() {
  return detail::Interface().screen.width;
}

int Screen::Height() {
  return detail::Interface().screen.height;
}

void Screen::SetSize(int width, int height) {
  detail::ScreenState& screen = detail::Interface().screen;
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
}

float Screen::ScaleFactor() {
  const detail::ScreenState& screen = detail::Interface().screen;
  const float logWidth = std::log2(static_cast<float>(screen.width) / screen.referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screen.height) / screen.referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * screen.matchWidthOrHeight);
}

Vector2 Screen::CanvasSize() {
  const float scale = ScaleFactor();
  return {static_cast<float>(Width()) / scale, static_cast<float>(Height()) / scale};
}

}  // namespace engine
