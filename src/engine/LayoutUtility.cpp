// Layout sizes: the highest-priority say among an element's layout components.
#include "engine/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/detail/LayoutPass.h"

namespace engine {
namespace {

// Answers a size query by scanning the element's layout components with the reader that each
// getter passes in. A negative value means the component has no say and is skipped; the highest
// priority wins, and among equals the larger value. So 50 at priority 0 loses to 30 at priority 1.
template <class Read>
float Resolve(const RectTransform& rect, float fallback, Read read) {
  float result = fallback;
  int bestPriority = -1000000;
  for (const ILayoutElement* element : detail::LayoutNodeOf(rect.gameObject()).elements) {
    const float value = read(*element);
    if (value < 0) {
      continue;
    }
    const int priority = element->LayoutPriority();
    if (priority > bestPriority) {
      result = value;
      bestPriority = priority;
    } else if (priority == bestPriority && value > result) {
      result = value;
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Resolve(rect, 0, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  // The two sizes are resolved separately and may come from different components, so a minimum of
  // 40 lifts a preferred size of 25 to 40.
  return std::max(GetMinSize(rect, axis),
                  Resolve(rect, 0, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Resolve(rect, 0, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

void LayoutUtility::ForceRebuildLayoutImmediate() {
  detail::RunLayout();
}

}  // namespace engine
