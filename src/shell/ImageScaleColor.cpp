// Scale and colour tweens of one image.
#include "shell/ImageScaleColor.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"

// Runs a scale tween and a colour tween side by side on one image, with the same duration and
// loops. The old tweens are killed first, even when there is no image and nothing new starts.
void ImageScaleColor::Init(engine::Vector2 scale, engine::Color colour, float duration, int loops) {
  scaleTween_.Kill();
  colorTween_.Kill();
  auto* image = GetComponent<engine::Image>();
  if (image == nullptr) {
    return;
  }
  scaleTween_ = engine::Tweens::Scale(image->rectTransform(), scale, duration)
                    .SetLoops(loops, engine::LoopType::Restart);
  colorTween_ = engine::Tweens::ColorTo(*image, colour, duration).SetLoops(loops, engine::LoopType::Restart);
}
