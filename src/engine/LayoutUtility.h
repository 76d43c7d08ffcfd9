// Reading an element's layout sizes, and laying out the whole interface on demand.
#pragma once

namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  // The element's sizes along `axis` from its ILayoutElement components (LayoutElement.h states who wins):
  // minimum 0, preferred at least the minimum, flexible 0 when nobody has a say.
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);

  // Lays out every canvas now (the interface also does it each frame before routing input and before
  // drawing), for code that reads sizes right after building a tree.
  static void ForceRebuildLayoutImmediate();
};

}  // namespace engine
