// The fast fill against SDL's software renderer: the same pixels for every colour, alpha (opaque ones
// replace) and background, and the same clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <SDL.h>

#include "engine/detail/BlendFill.h"

namespace engine::detail {
namespace {

// Holds two surfaces of the same size and format, one filled by BlendFill and the other through an
// SDL software renderer that draws into it, so the same calls can be compared pixel by pixel.
class Surfaces {
 public:
  Surfaces(int width, int height)
      : ours_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdls_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(sdls_)) {}
  // The renderer draws into sdls_, so it has to go before that surface is freed.
  ~Surfaces() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(sdls_);
    SDL_FreeSurface(ours_);
  }
  // The pointers are owned, and a copy would free them a second time.
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;

  void FillWithNoise(std::mt19937& random) {
    auto* pixels = static_cast<Uint32*>(ours_->pixels);
    // A flat index over w * h works because rows of 32-bit pixels need no padding: 64 pixels take
    // 256 bytes.
    for (int i = 0; i < ours_->w * ours_->h; ++i) {
      pixels[i] = static_cast<Uint32>(random());
    }
    // SDL blends surfaces with an alpha channel by default; with blending off the blit copies the
    // noise exactly, so both surfaces start equal.
    SDL_SetSurfaceBlendMode(ours_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(ours_, nullptr, sdls_, nullptr);
  }
  void Fill(const SDL_Rect& rect, SDL_Color color, const SDL_Rect* clip) {
    BlendFill(*ours_, rect, clip, color);
    // A null clip turns clipping off, so the clip of an earlier call does not linger.
    SDL_RenderSetClipRect(renderer_, clip);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
    // SDL may batch draw commands; the flush brings them into sdls_ before Differences reads it.
    SDL_RenderFlush(renderer_);
  }
  // The number of pixels that differ.
  int Differences() const {
    int differing = 0;
    for (int y = 0; y < ours_->h; ++y) {
      const auto* mine =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ours_->pixels) + y * ours_->pitch);
      const auto* theirs =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sdls_->pixels) + y * sdls_->pitch);
      for (int x = 0; x < ours_->w; ++x) {
        // Whole 32-bit values are compared, so a difference in alpha alone counts too.
        differing += mine[x] != theirs[x] ? 1 : 0;
      }
    }
    return differing;
  }

 private:
  SDL_Surface* ours_;
  SDL_Surface* sdls_;
  SDL_Renderer* renderer_;
};

TEST(BlendFillTest, FillsEveryPixelAsTheSoftwareRendererDoes) {
  std::mt19937 random(7);
  Surfaces surfaces(64, 48);
  const std::vector<SDL_Color> colors = {{0, 0, 0, 115},     {0, 0, 0, 1},      {255, 255, 255, 254},
                                         {18, 200, 77, 128}, {250, 3, 129, 64}, {0, 0, 0, 255},
                                         {31, 160, 7, 255}};
  for (const SDL_Color& color : colors) {
    SCOPED_TRACE("alpha " + std::to_string(color.a));
    surfaces.FillWithNoise(random);
    surfaces.Fill({0, 0, 64, 48}, color, nullptr);
    EXPECT_EQ(surfaces.Differences(), 0);
  }
}

TEST(BlendFillTest, StaysInsideTheClipAndTheSurface) {
  std::mt19937 random(11);
  Surfaces surfaces(64, 48);
  surfaces.FillWithNoise(random);
  // The clip covers x 10 to 39 and y 5 to 24, so the first fill may touch only x 10 to 21 and y 5
  // to 21.
  const SDL_Rect clip{10, 5, 30, 20};
  // Partly outside the clip, partly outside the surface, and wholly outside both.
  surfaces.Fill({-8, -8, 30, 30}, {40, 90, 160, 100}, &clip);
  surfaces.Fill({30, 20, 60, 60}, {200, 20, 60, 180}, &clip);
  surfaces.Fill({50, 40, 10, 10}, {255, 255, 255, 200}, &clip);
  surfaces.Fill({-20, 30, 90, 5}, {5, 5, 5, 90}, nullptr);
  surfaces.Fill({20, 10, 90, 5}, {5, 200, 5, 255}, &clip);
  EXPECT_EQ(surfaces.Differences(), 0);
}

}  // namespace
}  // namespace engine::detail
