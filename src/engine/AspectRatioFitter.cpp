// The aspect ratio fitter: one side from the other, or both from the parent.
#include "engine/AspectRatioFitter.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/RectMath.h"

namespace engine {

// Sizes an interface element to a width-to-height ratio. SetLayout works one axis per call: the
// side-driven modes act only on the axis they derive, while the parent modes set both sides in the
// axis 0 call. The ratio is floored at 0.001, so the divisions by it never meet zero. OnEnable and
// OnDisable keep the component in the layout controller list.
void AspectRatioFitter::SetAspectRatio(float ratio) {
  ratio_ = std::max(ratio, 0.001F);
}

void AspectRatioFitter::SetLayout(int axis) {
  RectTransform& rect = RectTransform::Of(gameObject());
  switch (mode_) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      if (axis == 1) {
        rect.SetSizeWithCurrentAnchors(1, rect.Size().x / ratio_);
      }
      return;
    case AspectMode::HeightControlsWidth:
      if (axis == 0) {
        rect.SetSizeWithCurrentAnchors(0, rect.Size().y * ratio_);
      }
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      if (axis != 0) {
        return;
      }
      const Vector2 parent = detail::ParentRect(rect).Size();
      Vector2 size{parent.y * ratio_, parent.y};
      const bool widthBound = parent.x < size.x;
      // With ratio 1 in a 200 by 100 parent, widthBound is false: fitting keeps 100 by 100,
      // enveloping switches to 200 by 200.
      if (widthBound == (mode_ == AspectMode::FitInParent)) {
        size = {parent.x, parent.x / ratio_};
      }
      rect.SetAnchors({0.5F, 0.5F});
      rect.SetAnchoredPosition({});
      rect.SetSizeDelta(size);
      return;
    }
  }
}

void AspectRatioFitter::Awake() {
  RectTransform::Of(gameObject());
}

void AspectRatioFitter::OnEnable() {
  detail::Interface().layoutControllers.emplace_back(this);
}

void AspectRatioFitter::OnDisable() {
  detail::ForgetLayoutController(*this);
}

}  // namespace engine
