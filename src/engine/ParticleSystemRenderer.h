// Draws the particles of the ParticleSystem on its object: one square per particle, of its size and colour
// (times this graphic's colour), showing a sprite or plain.
#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// Drawn where the object stands in the interface tree; never a hit-test target.
class ParticleSystemRenderer final : public Graphic {
 public:
  ParticleSystemRenderer();

  // The sprite each particle shows; empty (the default) for plain squares.
  const std::string& SpriteName() const { return spriteName_; }
  // Looks the sprite up at once (Sprite::Find); a missing one is logged there and particles draw plain.
  void SetSprite(std::string name);

 private:
  void Paint(detail::PaintContext& context) const override;

  std::string spriteName_;
  const Sprite* sprite_ = nullptr;
};

}  // namespace engine
