// Internal: the blended fill as lookup tables, one per channel, built from SDL's own formula (the colour
// scaled by its alpha, plus the old channel scaled by the rest, each product divided by 255 and rounded
// down).
#include "engine/detail/BlendFill.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::detail {
namespace {

unsigned Scaled(unsigned a, unsigned b) {
  return a * b / 255;
}

Uint32* Row(SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

void Replace(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
  const Uint32 pixel = 0xFF000000U | static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 |
                       static_cast<Uint32>(color.b);
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::fill_n(Row(surface, y) + area.x, area.w, pixel);
  }
}

void Blend(SDL_Surface& surface, const SDL_Rect& area, SDL_Color color) {
  const unsigned rest = 255U - color.a;
  // Indexed by the old channel value, blue to alpha; the alpha channel adds the fill's alpha itself.
  std::array<std::array<std::uint8_t, 256>, 4> table{};
  const std::array<unsigned, 4> added{Scaled(color.b, color.a), Scaled(color.g, color.a),
                                      Scaled(color.r, color.a), color.a};
  for (std::size_t channel = 0; channel < 4; ++channel) {
    for (unsigned old = 0; old < 256; ++old) {
      table[channel][old] = static_cast<std::uint8_t>(Scaled(rest, old) + added[channel]);
    }
  }
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint32* pixels = Row(surface, y);
    for (int x = area.x; x < area.x + area.w; ++x) {
      const Uint32 old = pixels[x];
      pixels[x] = static_cast<Uint32>(table[0][old & 0xFF]) |
                  static_cast<Uint32>(table[1][(old >> 8) & 0xFF]) << 8 |
                  static_cast<Uint32>(table[2][(old >> 16) & 0xFF]) << 16 |
                  static_cast<Uint32>(table[3][old >> 24]) << 24;
    }
  }
}

}  // namespace

void BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect* clip, SDL_Color color) {
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect area{};
  if (SDL_IntersectRect(&rect, &whole, &area) == SDL_FALSE ||
      (clip != nullptr && SDL_IntersectRect(&area, clip, &area) == SDL_FALSE)) {
    return;
  }
  const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
  color.a == 255 ? Replace(surface, area, color) : Blend(surface, area, color);
  if (locked) {
    SDL_UnlockSurface(&surface);
  }
}

}  // namespace engine::detail
