// Internal: a see-through colour laid over a rectangle of an ARGB8888 surface, pixel for pixel as SDL's
// software renderer blends a fill, but without its per-pixel divisions (a popup's dimming covers the screen).
#pragma once

#include <SDL.h>

namespace engine::detail {

// Blends `color` (its alpha below 255) over `rect`, cut to the surface and to `clip` unless that is null.
void BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect* clip, SDL_Color color);

}  // namespace engine::detail
