// The two halves of the moon progress and the shown value's approach to the target.
#include "shell/MoonProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace {

// The engine's approximate float equality: within a millionth of the larger magnitude, or a few epsilons.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

void SetHorizontalScale(engine::Image* image, float scale) {
  if (image == nullptr) {
    return;
  }
  engine::RectTransform& rect = image->rectTransform();
  rect.SetLocalScale({scale, rect.LocalScale().y});
}

}  // namespace

void MoonProgress::SetProgress(float value) {
  if (value <= 0) {
    progress_ = 0;
  } else if (value >= 1) {
    progress_ = 1;
  } else {
    progress_ = std::min(std::max(value, minProgressPadding_), maxProgressPadding_);
  }
}

void MoonProgress::SetProgressForce(float value) {
  showingProgress_ = value;
  SetProgress(value);
  Redraw();
}

void MoonProgress::Update() {
  if (Approximately(showingProgress_, progress_)) {
    return;
  }
  const float step = engine::Time::DeltaTime() * animationSpeed_;
  showingProgress_ = showingProgress_ < progress_ ? std::min(showingProgress_ + step, progress_)
                                                  : std::max(showingProgress_ - step, progress_);
  Redraw();
}

void MoonProgress::Redraw() {
  SetHorizontalScale(left_.Get(), std::clamp(1 - 2 * showingProgress_, 0.0F, 1.0F));
  SetHorizontalScale(right_.Get(), std::clamp((showingProgress_ - 0.5F) * 2, 0.0F, 1.0F));
}
