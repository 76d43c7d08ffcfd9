// The canvas scaler hands its rule to the run's screen.
#include "engine/CanvasScaler.h"

#include <algorithm>

#include "engine/detail/InterfaceState.h"

namespace engine {

// A setter keeps its value in the component and, while the component is active and enabled, copies
// all three settings into the shared screen state; otherwise the change waits for OnEnable, which
// makes the same copy.
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // Each side is at least 1, so (0, 1920) becomes (1, 1920) and a division by either side stays
  // finite.
  referenceResolution_ = {std::max(resolution.x, 1.0F), std::max(resolution.y, 1.0F)};
  if (IsActiveAndEnabled()) {
    Apply();
  }
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0F, 1.0F);
  if (IsActiveAndEnabled()) {
    Apply();
  }
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
  mode_ = mode;
  if (IsActiveAndEnabled()) {
    Apply();
  }
}

void CanvasScaler::OnEnable() {
  Apply();
}

void CanvasScaler::Apply() const {
  detail::ScreenState& screen = detail::Interface().screen;
  screen.referenceResolution = referenceResolution_;
  screen.matchWidthOrHeight = match_;
  screen.matchMode = mode_;
}

}  // namespace engine
