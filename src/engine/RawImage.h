// A picture made of pixels rather than a sprite file: a fixed texture, or the frame a video player shows,
// rasterised only when the screen is presented.
#pragma once

#include <memory>

#include "engine/Graphic.h"
#include "engine/Handle.h"
#include "engine/Texture2D.h"
#include "engine/VideoPlayer.h"

namespace engine {

class RawImage final : public Graphic {
 public:
  // The player whose current frame is drawn; nullptr draws the texture instead.
  VideoPlayer* Player() const { return player_.Get(); }
  void SetPlayer(VideoPlayer* player) { player_ = player; }
  const std::shared_ptr<const Texture2D>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }
  // Keeps the picture's proportions inside the rectangle, centred (as video frames are shown).
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // What would be drawn now: the player's frame (made now) or the texture; nullptr when neither has pixels.
  std::shared_ptr<const Texture2D> CurrentPicture() const;

 private:
  void Paint(detail::PaintContext& context) const override;

  Handle<VideoPlayer> player_;
  std::shared_ptr<const Texture2D> texture_;
  bool preserveAspect_ = true;
};

}  // namespace engine
