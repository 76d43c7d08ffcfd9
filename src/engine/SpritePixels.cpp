// Decoding a sprite's file into a block of pixels through SDL_image, off the presenter's caches.
#include "engine/SpritePixels.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Loads a sprite's file into an SDL surface, brings it to the requested size in a fixed RGBA
// layout, and copies that out row by row. Decode returns a surface the caller must free, or null
// on failure, and its size may differ from the one asked for. ReadSpritePixels owns both surfaces
// and releases them on success and failure alike.
SDL_Surface* Decode(const Sprite& sprite, int width, int height) {
  if (sprite.File().extension() == ".svg") {
    SDL_RWops* file = SDL_RWFromFile(sprite.File().c_str(), "rb");
    if (file == nullptr) {
      return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, width, height);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(file);
    return loaded;
  }
  return IMG_Load(sprite.File().c_str());
}

}  // namespace

std::optional<SpritePixelBlock> ReadSpritePixels(const Sprite& sprite, int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("The pixels of sprite \"" + sprite.Name() + "\" were asked at " + std::to_string(width) +
               " x " + std::to_string(height) + "; ask a positive size");
    return std::nullopt;
  }
  SDL_Surface* loaded = Decode(sprite, width, height);
  // RGBA32 means the bytes lie as r, g, b, a on any byte order, which the copy below relies on.
  SDL_Surface* sized = loaded != nullptr
                           ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                           : nullptr;
  bool ok = sized != nullptr;
  if (ok) {
    // Plain copying keeps colour and alpha as decoded; blending onto the empty surface would
    // darken half-transparent pixels, turning a red of 200 into about 100.
    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
    ok = (loaded->w == width && loaded->h == height ? SDL_BlitSurface(loaded, nullptr, sized, nullptr)
                                                    : SDL_BlitScaled(loaded, nullptr, sized, nullptr)) == 0;
  }
  std::optional<SpritePixelBlock> block;
  if (ok) {
    block.emplace();
    block->width = width;
    block->height = height;
    block->pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // SDL stores the top row first, so a height of 3 is read as rows 2, 1, 0.
    for (int y = height - 1; y >= 0; --y) {
      // Rows are stepped by pitch, in bytes, since SDL may pad them beyond width * 4.
      const auto* row =
          static_cast<const Uint8*>(sized->pixels) + static_cast<std::ptrdiff_t>(y) * sized->pitch;
      for (int x = 0; x < width; ++x) {
        const Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
        block->pixels.push_back({p[0], p[1], p[2], p[3]});
      }
    }
  } else {
    Log::Error("The sprite \"" + sprite.Name() + "\" (" + sprite.File().string() +
               ") cannot be decoded to pixels: " + IMG_GetError());
  }
  if (sized != nullptr) {
    SDL_FreeSurface(sized);
  }
  if (loaded != nullptr) {
    SDL_FreeSurface(loaded);
  }
  return block;
}

}  // namespace engine
