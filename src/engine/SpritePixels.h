// A sprite's picture decoded to pixels at a chosen size, for code that reads what a picture shows.
#pragma once

#include <optional>
#include <vector>

#include "engine/Color32.h"
#include "engine/Sprite.h"

namespace engine {

struct SpritePixelBlock {
  int width = 0;
  int height = 0;
  // Row by row from the bottom row (canvas space grows upwards), left to right.
  std::vector<Color32> pixels;
};

// An SVG is rasterised straight at width × height; a PNG is decoded and scaled to it. Empty, with an error,
// when the file cannot be decoded or the size is not positive.
std::optional<SpritePixelBlock> ReadSpritePixels(const Sprite& sprite, int width, int height);

}  // namespace engine
