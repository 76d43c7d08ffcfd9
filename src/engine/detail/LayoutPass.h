// Internal: the layout of the whole interface: root canvases sized to the screen, then each axis's sizes
// gathered children first and applied parents first.
#pragma once

namespace engine {
class RectTransform;
}

namespace engine::detail {

void RunLayout();
// Covers the screen with a root canvas's rectangle (canvas space, centred).
void SizeRootCanvas(RectTransform& rect);

}  // namespace engine::detail
