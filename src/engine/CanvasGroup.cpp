// Canvas group values, kept in range.
#include "engine/CanvasGroup.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0F, 1.0F);
}

}  // namespace engine
