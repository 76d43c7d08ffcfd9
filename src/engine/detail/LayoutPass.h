// Internal: the layout of the whole interface: root canvases sized to the screen, then each axis's sizes
// gathered children first and applied parents first.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class ILayoutElement;
class RectTransform;
}  // namespace engine

namespace engine::detail {

// What layout reads of an object: its rectangle, whether a LayoutElement takes it out of its group, and its
// active, enabled layout elements.
struct LayoutNode {
  RectTransform* rect = nullptr;
  bool ignoresLayout = false;
  std::vector<ILayoutElement*> elements;
};

// The object's node; kept for the rest of the pass inside RunLayout (the tree does not change during it),
// made afresh outside one. Valid until the pass ends or the next call outside one.
const LayoutNode& LayoutNodeOf(const GameObject& object);

void RunLayout();
// Covers the screen with a root canvas's rectangle (canvas space, centred).
void SizeRootCanvas(RectTransform& rect);

}  // namespace engine::detail
