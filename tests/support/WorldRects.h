// Where an interface element lies on the screen, for tests of what covers what.
#pragma once

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace testing_support {

// The element's rectangle in world units.
inline engine::Rect WorldRect(engine::GameObject& object) {
  const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return engine::Rect::MinMax(corners[0], corners[2]);
}

// Whether the two share any area (touching edges do not).
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace testing_support
