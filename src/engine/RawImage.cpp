// Pixels drawn into the interface tree.
#include "engine/RawImage.h"

#include <algorithm>

#include "engine/detail/PaintContext.h"

namespace engine {

// Picks the picture to show and fits it into the element's rectangle when painting. A player with
// a clip wins over the texture, and its current frame is made into a new texture on each call.
std::shared_ptr<const Texture2D> RawImage::CurrentPicture() const {
  if (const VideoPlayer* player = player_.Get(); player != nullptr && player->Clip() != nullptr) {
    return std::make_shared<const Texture2D>(player->CurrentFrame());
  }
  return texture_;
}

void RawImage::Paint(detail::PaintContext& context) const {
  std::shared_ptr<const Texture2D> picture = CurrentPicture();
  // Also keeps the scale below from dividing by zero.
  if (picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0) {
    return;
  }
  Rect rect = rectTransform().GetRect();
  if (preserveAspect_) {
    // The smaller ratio fits both sides: 1920 by 1080 in 540 by 960 scales by 0.28125 to 540 by
    // 303.75, leaving 328.125 above and below.
    const float scale = std::min(rect.width / static_cast<float>(picture->Width()),
                                 rect.height / static_cast<float>(picture->Height()));
    const float width = static_cast<float>(picture->Width()) * scale;
    const float height = static_cast<float>(picture->Height()) * scale;
    rect = {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
  }
  context.AddPicture(std::move(picture), rect, context.Tinted(Color()));
}

}  // namespace engine
