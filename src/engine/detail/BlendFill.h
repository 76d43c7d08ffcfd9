// Internal: a colour laid over a rectangle of an ARGB8888 surface, pixel for pixel as SDL's software renderer
// fills, but faster: a see-through fill without SDL's per-pixel divisions (a popup's dimming covers the
// screen), an opaque one with stores that stay in the cache (SDL's bypass it, and the next draw reads them).
#pragma once

#include <SDL.h>

namespace engine::detail {

// Blends `color` over `rect` (an opaque colour replaces the pixels), cut to the surface and to `clip` unless
// that is null.
void BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Rect* clip, SDL_Color color);

}  // namespace engine::detail
