// The content size fitter takes its element's own layout sizes.
#include "engine/ContentSizeFitter.h"

#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

// While enabled, the component is listed among the interface's layout controllers. For one axis, 0
// horizontal or 1 vertical, SetLayout measures the element's own minimum or preferred size and
// gives it that size; an unconstrained axis is not written.
void ContentSizeFitter::SetLayout(int axis) {
  RectTransform& rect = RectTransform::Of(gameObject());
  if (fit_[axis] == FitMode::MinSize) {
    rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetMinSize(rect, axis));
  } else if (fit_[axis] == FitMode::PreferredSize) {
    rect.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rect, axis));
  }
}

void ContentSizeFitter::Awake() {
  RectTransform::Of(gameObject());
}

void ContentSizeFitter::OnEnable() {
  detail::Interface().layoutControllers.emplace_back(this);
}

void ContentSizeFitter::OnDisable() {
  detail::ForgetLayoutController(*this);
}

}  // namespace engine
