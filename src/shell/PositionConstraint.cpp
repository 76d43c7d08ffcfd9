// The weighted pull toward the source.
#include "shell/PositionConstraint.h"

#include <algorithm>

#include "engine/GameObject.h"

// Recomputes the position on each update from the stored start, not the current place, so a weight
// of 0.25 stays a quarter of the way instead of creeping closer.
void PositionConstraint::Start() {
  startPosition_ = engine::RectTransform::Of(gameObject()).Position();
}

void PositionConstraint::Update() {
  const engine::RectTransform* source = source_.Get();
  if (source == nullptr) {
    return;
  }
  engine::RectTransform::Of(gameObject())
      .SetPosition(engine::Vector2::Lerp(startPosition_, source->Position(), std::clamp(weight, 0.0F, 1.0F)));
}
