// Internal: draw commands through SDL's software renderer. Axis-aligned quads (nearly everything) are
// copies with whole-pixel edges, so that neighbouring slices of a panel never leave seams; the rest goes
// through triangle geometry. SDL blends a stretched copy pixel by pixel in its slowest path, so stretched
// sprite parts are drawn as a fill when they are one colour, or stretched once into a cached texture.
// Commands that cannot touch a visible pixel (clipped away or fully see-through) are skipped.
#include "engine/detail/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/Palette.h"
#include "engine/Sprite.h"
#include "engine/detail/BlendFill.h"
#include "engine/detail/Fonts.h"

namespace engine::detail {
namespace {

// Rendered texts and stretched pieces kept beyond this many are dropped when a frame did not use them.
constexpr std::size_t kCacheSize = 512;

// The clamp comes before the cast, so an out-of-range colour saturates instead of wrapping round
// in the byte. For example 0.5 gives 127.5, which rounds to 128, and 1.2 gives 255.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

SDL_Color ToSdl(const Color& color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Rounds to the nearest pixel. Two quads that share an edge pass the same value here and so get
// the same pixel column or row, with neither gap nor overlap.
int Pixel(float value) {
  return static_cast<int>(std::lround(value));
}

// The corners run lower-left, upper-left, upper-right, lower-right with y pointing up. The
// comparisons are exact, so the slightest turn sends the quad to triangle geometry, and so does a
// mirrored or empty one, because the last two tests want a positive width and height.
bool IsAxisAlignedQuad(const DrawCommand& command, const DrawVertex* v) {
  return command.quad && v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
         v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y &&
         v[3].position.x > v[0].position.x && v[1].position.y > v[0].position.y;
}

// Takes over the loaded surface and frees it whether or not the conversion succeeds; the caller
// owns the result. Null passes through, so a failed load can be handed in directly. PixelAt,
// IsOpaque and IsUniform rely on this 32-bit layout.
SDL_Surface* ToArgb(SDL_Surface* loaded) {
  if (loaded == nullptr) {
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

// The pitch is in bytes and may include padding, so it is divided by the four bytes of a pixel to
// step from row to row.
const Uint32& PixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// True when every pixel of the rectangle (of an ARGB8888 surface) has full alpha.
bool IsOpaque(const SDL_Surface& surface, const SDL_Rect& rect) {
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      if ((PixelAt(surface, x, y) >> 24) != 0xFF) {
        return false;
      }
    }
  }
  return true;
}

// The one colour of the rectangle, or false when it has more.
bool IsUniform(const SDL_Surface& surface, const SDL_Rect& rect, Uint32& color) {
  // The first pixel is read before any loop test, so the rectangle must hold at least one pixel;
  // DrawSprite returns on empty source parts before it gets here.
  color = PixelAt(surface, rect.x, rect.y);
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      if (PixelAt(surface, x, y) != color) {
        return false;
      }
    }
  }
  return true;
}

// Pixels of the largest shape drawn with smoothed edges (its working target is sixteen times that).
constexpr int kLargestSmoothArea = 640 * 640;

// Multiplies two channels as fractions of 255, rounded to nearest: 128 by 128 is (16384 + 127) /
// 255 = 64, and 255 leaves the other value unchanged. The mask lets a caller pass a wider integer.
Uint8 Multiply(Uint32 channel, Uint8 by) {
  return static_cast<Uint8>(((channel & 0xFF) * by + 127) / 255);
}

// The smallest box holding the positions of `count` vertices; all zero for none.
struct Box {
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
};
Box PositionBox(const DrawVertex* v, std::uint32_t count) {
  if (count == 0) {
    return {};
  }
  // Starts from the first vertex and not from a zero box, which would stretch the result to the
  // origin.
  Box box{v[0].position.x, v[0].position.x, v[0].position.y, v[0].position.y};
  for (std::uint32_t i = 1; i < count; ++i) {
    box.minX = std::min(box.minX, v[i].position.x);
    box.maxX = std::max(box.maxX, v[i].position.x);
    box.minY = std::min(box.minY, v[i].position.y);
    box.maxY = std::max(box.maxY, v[i].position.y);
  }
  return box;
}

// The pixel size at which an SVG is rasterised for a command. A command that maps the sprite evenly (a
// whole simple image, a turned one, the wedges of a radial fill) gets the size the whole sprite has on
// screen, so its edges are smooth at any scale; the slices of a panel, mapped unevenly, get the sprite's own
// size at the screen's scale, the same for every slice so that they meet without seams.
std::pair<int, int> RasterSize(const Sprite& sprite, const DrawList& list, const DrawCommand& command,
                               float scale) {
  const std::pair<int, int> own{std::max(1, Pixel(sprite.Size().x * scale)),
                                std::max(1, Pixel(sprite.Size().y * scale))};
  // The texture range below starts inverted (1 to 0), so the first vertex sets both ends for
  // coordinates between 0 and 1.
  const DrawVertex* v = &list.vertices[command.firstVertex];
  const std::uint32_t count = command.quad ? 4 : command.vertexCount;
  float width = 0;
  float height = 0;
  float minU = 1;
  float maxU = 0;
  float minV = 1;
  float maxV = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    minU = std::min(minU, v[i].uv.x);
    maxU = std::max(maxU, v[i].uv.x);
    minV = std::min(minV, v[i].uv.y);
    maxV = std::max(maxV, v[i].uv.y);
  }
  if (command.quad) {
    // The small tolerance lets float error at the borders still count as the whole image; a quad
    // showing less is treated as a slice.
    const bool whole = minU < 0.001F && maxU > 0.999F && minV < 0.001F && maxV > 0.999F;
    if (!whole) {
      return own;
    }
    // Lower-left to lower-right is the width, lower-left to upper-left the height, turned or not.
    width = std::hypot(v[3].position.x - v[0].position.x, v[3].position.y - v[0].position.y);
    height = std::hypot(v[1].position.x - v[0].position.x, v[1].position.y - v[0].position.y);
  } else {
    const auto [minX, maxX, minY, maxY] = PositionBox(v, count);
    // A shape covering under a twentieth of the image in either direction would make the divisions
    // below blow up a tiny extent, or divide by zero.
    if (maxU - minU < 0.05F || maxV - minV < 0.05F) {
      return own;
    }
    // Scales the shape's box up to the whole sprite: a wedge 50 units wide that spans u from 0.25
    // to 0.75 belongs to an image 100 units wide.
    width = (maxX - minX) / (maxU - minU);
    height = (maxY - minY) / (maxV - minV);
  }
  const int pixelsWide = Pixel(width * scale);
  const int pixelsHigh = Pixel(height * scale);
  constexpr int kLargest = 4096;
  // A size that rounds to nothing or passes the limit falls back to the sprite's own size, so an
  // extreme scale cannot ask for a huge raster.
  if (pixelsWide < 1 || pixelsHigh < 1 || pixelsWide > kLargest || pixelsHigh > kLargest) {
    return own;
  }
  return {pixelsWide, pixelsHigh};
}

// The pixels a triangle list may touch, with a pixel's margin for the rasteriser's rounding.
SDL_Rect GeometryArea(const DrawList& list, const DrawCommand& command, float scale, float height) {
  const DrawVertex* v = &list.vertices[command.firstVertex];
  const std::uint32_t count = command.quad ? 4 : command.vertexCount;
  // The empty rectangle intersects nothing, so Shows rejects a command without vertices.
  if (count == 0) {
    return {};
  }
  const auto [minX, maxX, minY, maxY] = PositionBox(v, count);
  // Positions count up from the bottom and pixels down from the top, so the largest y gives the
  // top edge. At scale 1 on a surface 100 high, y from 10 to 20 becomes top 79 and height 12,
  // margin included.
  const int left = static_cast<int>(std::floor(minX * scale)) - 1;
  const int top = static_cast<int>(std::floor(height - maxY * scale)) - 1;
  return {left, top, static_cast<int>(std::ceil(maxX * scale)) + 1 - left,
          static_cast<int>(std::ceil(height - minY * scale)) + 1 - top};
}

void Destroy(SDL_Texture* texture) {
  if (texture != nullptr) {
    SDL_DestroyTexture(texture);
  }
}

}  // namespace

// Takes over the window, which the destructor destroys. It may be null: frames are then drawn to
// the surface only, where SavePng and ReadPixels can reach them.
SoftwareCanvas::SoftwareCanvas(SDL_Window* window, int width, int height) : window_(window) {
  Resize(width, height);
}

namespace {
// One painter for all canvases, not owned here. LoseRenderer calls it while the renderer still
// exists, before the destructor or Resize destroys it.
CanvasOverlay* overlay = nullptr;

void LoseRenderer(SDL_Renderer* renderer) {
  if (overlay != nullptr && renderer != nullptr) {
    overlay->RendererLost(renderer);
  }
}
}  // namespace

void SetCanvasOverlay(CanvasOverlay* painter) {
  overlay = painter;
}

SoftwareCanvas::~SoftwareCanvas() {
  // The order matters: textures belong to the renderer and the renderer draws into the surface, so
  // each goes before what it depends on.
  DropTextures();
  LoseRenderer(renderer_);
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
  }
}

int SoftwareCanvas::Width() const {
  return surface_ != nullptr ? surface_->w : 0;
}

int SoftwareCanvas::Height() const {
  return surface_ != nullptr ? surface_->h : 0;
}

void SoftwareCanvas::Resize(int width, int height) {
  // Every cached texture belongs to the old renderer, so all caches are emptied before it is
  // destroyed and fill again as later frames draw.
  DropTextures();
  LoseRenderer(renderer_);
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
  }
  // At least one pixel each way, so a zero or negative size still gives a valid surface. On
  // failure here or below the renderer stays null, and Draw returns before drawing anything.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    Log::Error(std::string("The drawing surface could not be made: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    Log::Error(std::string("The software renderer could not start: ") + SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SoftwareCanvas::DropTextures() {
  // A sprite entry owns two things, its texture and the decoded surface that StretchedPiece reads;
  // texts and pieces own a texture only.
  for (auto& [key, entry] : sprites_) {
    Destroy(entry.texture);
    if (entry.pixels != nullptr) {
      SDL_FreeSurface(entry.pixels);
    }
  }
  sprites_.clear();
  for (auto& [key, entry] : texts_) {
    Destroy(entry.texture);
  }
  texts_.clear();
  for (auto& [key, piece] : pieces_) {
    Destroy(piece.texture);
  }
  pieces_.clear();
  // Taken by reference so that the slot itself is nulled; together with the zero sizes below this
  // makes SmoothTargets build new targets on its next call.
  for (SDL_Texture*& target : smooth_) {
    Destroy(target);
    target = nullptr;
  }
  smoothWidth_ = 0;
  smoothHeight_ = 0;
}

const SoftwareCanvas::CachedTexture& SoftwareCanvas::SpriteTexture(const Sprite& sprite, int rasterWidth,
                                                                   int rasterHeight) {
  const std::string_view file = sprite.File().native();
  const bool svg = file.ends_with(".svg");
  // SVGs are rasterised at their drawn size so that edges stay smooth; PNGs are scaled when drawn.
  const int width = svg ? rasterWidth : 0;
  const int height = svg ? rasterHeight : 0;
  // The size is part of the key, so one SVG may have several rasters at once, while a PNG always
  // looks up 0 by 0 and has a single entry.
  if (auto it = sprites_.find(std::tuple{file, width, height}); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  SDL_Surface* pixels = nullptr;
  if (svg) {
    if (SDL_RWops* file = SDL_RWFromFile(sprite.File().c_str(), "rb")) {
      pixels = ToArgb(IMG_LoadSizedSVG_RW(file, width, height));
      // The sized SVG loader leaves the stream open, so it is closed here whether or not decoding
      // worked.
      SDL_RWclose(file);
    }
  } else {
    pixels = ToArgb(IMG_Load(sprite.File().c_str()));
  }
  CachedTexture entry;
  entry.lastUsed = frame_;
  // Each raster gets a fresh number. Pieces are keyed by it, so one cut from an evicted raster can
  // never be taken for part of a later raster.
  entry.id = ++rasters_;
  if (pixels != nullptr) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    // The surface is kept beside the texture because StretchedPiece reads and scales its pixels on
    // the CPU.
    entry.pixels = pixels;
    entry.width = pixels->w;
    entry.height = pixels->h;
    entry.opaque = IsOpaque(*pixels, {0, 0, pixels->w, pixels->h});
  }
  // The failed entry is cached like a good one, so the file is neither decoded nor reported again
  // on every frame while the entry lives.
  if (entry.texture == nullptr) {
    Log::Error("The sprite \"" + sprite.Name() + "\" (" + sprite.File().string() +
               ") cannot be decoded: " + IMG_GetError() + "; a magenta box stands in for it");
  }
  return sprites_.emplace(SpriteKey{file, width, height}, entry).first->second;
}

const SoftwareCanvas::Piece& SoftwareCanvas::StretchedPiece(const CachedTexture& source, const SDL_Rect& from,
                                                            int width, int height) {
  // The key holds the raster, the source part and the target size but neither position nor tint,
  // so equal parts drawn in several places or colours share one piece.
  const PieceKey key{source.id, {from.x, from.y, from.w, from.h, width, height}};
  if (auto it = pieces_.find(key); it != pieces_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Piece piece;
  piece.lastUsed = frame_;
  Uint32 color = 0;
  if (IsUniform(*source.pixels, from, color)) {
    // A single colour needs no texture: the ARGB value is taken apart for Fill, so 0x80FF0000
    // becomes red 255 at alpha 128.
    piece.uniform = true;
    piece.color = {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
                   static_cast<Uint8>(color >> 24)};
  } else if (SDL_Surface* stretched =
                 SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    // Without blending the source's alpha is copied as it is; blending onto the empty surface
    // would change the colours of half-transparent pixels.
    SDL_SetSurfaceBlendMode(source.pixels, SDL_BLENDMODE_NONE);
    SDL_Rect sourceRect = from;
    SDL_BlitScaled(source.pixels, &sourceRect, stretched, nullptr);
    piece.texture = SDL_CreateTextureFromSurface(renderer_, stretched);
    piece.opaque = IsOpaque(*stretched, {0, 0, width, height});
    SDL_FreeSurface(stretched);
  }
  // When no surface or texture could be made, the piece is cached with neither colour nor texture,
  // and DrawSprite draws nothing for it.
  return pieces_.emplace(key, piece).first->second;
}

const SoftwareCanvas::CachedTexture& SoftwareCanvas::TextTexture(const TextRun& run, float scale) {
  // The size is rounded to whole pixels, so scales that land on the same size share one raster;
  // the minimum of 1 keeps tiny text from asking for size zero.
  const int size = std::max(1, Pixel(run.fontSize * scale));
  if (auto it = texts_.find(std::tuple{std::string_view(run.text), size, run.bold}); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  CachedTexture entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = Fonts::Get(run.bold, size)) {
    // Rendered in white, so that the tint set at drawing time gives the exact colour and one
    // raster serves every colour of the same text.
    if (SDL_Surface* pixels = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
      entry.width = pixels->w;
      entry.height = pixels->h;
      SDL_FreeSurface(pixels);
    }
  }
  // A failure is cached too, with a null texture; DrawCommand then skips the text without asking
  // for the font again each frame.
  return texts_.emplace(TextKey{run.text, size, run.bold}, entry).first->second;
}

// Runs once the frame has been presented, when no queued draw needs these textures any more. What
// the current frame used stays, so a cache can remain over the limit: of 600 entries with 550 in
// use, 550 are left.
void SoftwareCanvas::Evict() {
  auto unused = [this](auto& cache) {
    if (cache.size() <= kCacheSize) {
      return;
    }
    std::erase_if(cache, [this](const auto& item) {
      if (item.second.lastUsed == frame_) {
        return false;
      }
      Destroy(item.second.texture);
      return true;
    });
  };
  unused(texts_);
  unused(pieces_);
  // Sprites drawn at many sizes (a growing or shrinking icon) leave a raster per size behind.
  if (sprites_.size() > kCacheSize) {
    // Sprites need their own pass because their decoded surface must be freed along with the
    // texture.
    std::erase_if(sprites_, [this](auto& item) {
      if (item.second.lastUsed == frame_) {
        return false;
      }
      Destroy(item.second.texture);
      if (item.second.pixels != nullptr) {
        SDL_FreeSurface(item.second.pixels);
      }
      return true;
    });
  }
}

void SoftwareCanvas::Draw(const DrawList& list, int width, int height, float scale, int windowLeft) {
  // A change of size rebuilds surface and renderer and drops all caches, so steady sizes matter
  // for speed.
  if (surface_ == nullptr || surface_->w != width || surface_->h != height) {
    Resize(width, height);
  }
  if (renderer_ == nullptr) {
    return;
  }
  // Advanced before any drawing, so that cache lookups stamp this frame's number, which Evict
  // compares later. ReadPixels takes zero as nothing drawn yet.
  ++frame_;
  // DrawCommand only touches the clip when the index changes, so the remembered index, the
  // rectangle and the renderer must all start unclipped; otherwise the last clip of the previous
  // frame would cut the background and the first commands.
  clip_ = -1;
  clipRect_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  Fill({0, 0, width, height}, {0, 0, 0, 255});
  for (const engine::detail::DrawCommand& command : list.commands) {
    DrawCommand(list, command, scale);
  }
  if (overlay != nullptr) {
    // The last command may have left its clip set, which would cut off the overlay.
    SDL_RenderSetClipRect(renderer_, nullptr);
    overlay->Paint(renderer_, width, height);
  }
  // Presenting carries out the draws still queued, so the surface is complete for the window copy
  // below, and only after it may the one-frame pictures be destroyed.
  SDL_RenderPresent(renderer_);
  for (SDL_Texture* picture : pictures_) {
    SDL_DestroyTexture(picture);
  }
  pictures_.clear();
  Evict();
  if (window_ != nullptr) {
    if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
      // With a left margin the frame keeps its own size and the rest of the window is filled with
      // the palette colour; without one it is stretched over the whole window.
      if (windowLeft > 0) {
        const SDL_Color side = ToSdl(engine::palette::kBackgroundTop);
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, side.r, side.g, side.b));
        SDL_Rect column{windowLeft, 0, surface_->w, surface_->h};
        SDL_BlitScaled(surface_, nullptr, shown, &column);
      } else {
        SDL_BlitScaled(surface_, nullptr, shown, nullptr);
      }
      SDL_UpdateWindowSurface(window_);
    }
  }
}

void SoftwareCanvas::DrawCommand(const DrawList& list, const engine::detail::DrawCommand& command,
                                 float scale) {
  const float height = static_cast<float>(surface_->h);
  // Consecutive commands mostly share a clip, so the renderer is told only on a change. A negative
  // index means no clip.
  if (command.clip != clip_) {
    clip_ = command.clip;
    if (clip_ < 0) {
      clipRect_.reset();
      SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
      const Rect& clip = list.clips[static_cast<std::size_t>(clip_)];
      const int left = Pixel(clip.x * scale);
      const int top = Pixel(height - (clip.y + clip.height) * scale);
      // The size comes from the two rounded edges and not from a rounded width: a clip from 10.4
      // to 20.6 covers pixels 10 to 21, so 11, where its width of 10.2 would give 10. An inverted
      // clip becomes empty.
      clipRect_ = SDL_Rect{left, top, std::max(0, Pixel((clip.x + clip.width) * scale) - left),
                           std::max(0, Pixel(height - clip.y * scale) - top)};
      SDL_RenderSetClipRect(renderer_, &*clipRect_);
    }
  }
  const SDL_Color color = ToSdl(command.color);
  if (color.a == 0) {
    return;  // blends to the pixels already there
  }
  const DrawVertex* v = &list.vertices[command.firstVertex];
  const bool aligned = IsAxisAlignedQuad(command, v);
  SDL_Rect target{};
  if (aligned) {
    const int left = Pixel(v[0].position.x * scale);
    const int right = Pixel(v[3].position.x * scale);
    const int top = Pixel(height - v[1].position.y * scale);
    const int bottom = Pixel(height - v[0].position.y * scale);
    // Both edges may round to the same pixel, as 10.1 and 10.4 do; such a sliver is not drawn.
    if (right <= left || bottom <= top) {
      return;
    }
    target = {left, top, right - left, bottom - top};
    // A text is drawn at its rasterised size, which may pass its box: it is checked once that is known.
    if (command.source != DrawSource::Text && !Shows(target)) {
      return;
    }
  } else if (!Shows(GeometryArea(list, command, scale, height))) {
    return;
  }
  if (command.source == DrawSource::Sprite && command.sprite != nullptr) {
    const auto [rasterWidth, rasterHeight] = RasterSize(*command.sprite, list, command, scale);
    const CachedTexture& entry = SpriteTexture(*command.sprite, rasterWidth, rasterHeight);
    if (entry.texture == nullptr) {
      // Undecodable: drawn as the placeholder of a missing sprite.
      engine::detail::DrawCommand placeholder = command;
      // As a solid it needs no texture, so DrawSprite fills the box without looking at the empty
      // entry. The command's alpha is kept, so the placeholder fades with the sprite.
      placeholder.source = DrawSource::Solid;
      placeholder.color = {1, 0, 1, command.color.a};
      aligned ? DrawSprite(entry, placeholder, v, target) : DrawGeometry(list, placeholder, nullptr, scale);
      return;
    }
    aligned ? DrawSprite(entry, command, v, target) : DrawGeometry(list, command, entry.texture, scale);
    return;
  }
  if (command.source == DrawSource::Picture) {
    // A null target tells DrawPicture that the quad is turned or is a triangle list.
    DrawPicture(list, command, aligned ? &target : nullptr, scale);
    return;
  }
  if (command.source == DrawSource::Text) {
    const CachedTexture& entry = TextTexture(list.texts[command.text], scale);
    if (entry.texture == nullptr) {
      return;
    }
    if (!aligned) {
      DrawGeometry(list, command, entry.texture, scale);
      return;
    }
    // The text as rasterised, centred on its measured box (the two differ by hinting only).
    const SDL_Rect natural{target.x + (target.w - entry.width) / 2, target.y + (target.h - entry.height) / 2,
                           entry.width, entry.height};
    if (!Shows(natural)) {
      return;
    }
    // The cached texture is shared by commands of other colours, so the tint is set again before
    // every copy.
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(entry.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(entry.texture, color.a);
    SDL_RenderCopy(renderer_, entry.texture, nullptr, &natural);
    return;
  }
  if (!aligned) {
    DrawGeometry(list, command, nullptr, scale);
    return;
  }
  Fill(target, color);
}

void SoftwareCanvas::Fill(const SDL_Rect& target, SDL_Color color) {
  // Straight into the surface, after whatever the renderer still holds.
  SDL_RenderFlush(renderer_);
  // This writes past the renderer and its clip, so the current clip has to be passed along.
  BlendFill(*surface_, target, clipRect_ ? &*clipRect_ : nullptr, color);
}

bool SoftwareCanvas::Shows(const SDL_Rect& area) const {
  // SDL finds no intersection for an empty rectangle, so an area or a clip without width or height
  // never shows.
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  SDL_Rect visible{};
  return SDL_IntersectRect(&area, &whole, &visible) == SDL_TRUE &&
         (!clipRect_ || SDL_IntersectRect(&visible, &*clipRect_, &visible) == SDL_TRUE);
}

// A picture changes every frame, so it is uploaded for this draw alone (released once the frame is presented)
// and never cached.
void SoftwareCanvas::DrawPicture(const DrawList& list, const engine::detail::DrawCommand& command,
                                 const SDL_Rect* target, float scale) {
  const Texture2D& picture = *list.pictures[command.picture];
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (pixels == nullptr) {
    return;
  }
  // A texture keeps its rows from the bottom up, a surface from the top down.
  const auto rowBytes = static_cast<std::size_t>(picture.Width()) * sizeof(Color32);
  // Copied row by row both to turn the picture over and because the surface's pitch may exceed a
  // row's bytes. With four rows, surface row 0 takes picture row 3.
  for (int row = 0; row < picture.Height(); ++row) {
    std::memcpy(
        static_cast<std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(row) * pixels->pitch,
        &picture.GetPixels32()[static_cast<std::size_t>(picture.Height() - 1 - row) * picture.Width()],
        rowBytes);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  SDL_FreeSurface(pixels);
  if (texture == nullptr) {
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Only the plain copy tints through the texture; DrawGeometry puts the colour into the vertices.
  if (target != nullptr) {
    const SDL_Color color = ToSdl(command.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(renderer_, texture, nullptr, target);
  } else {
    DrawGeometry(list, command, texture, scale);
  }
  // The draw may still be queued in the renderer, so the texture lives until Draw has presented
  // the frame.
  pictures_.push_back(texture);
}

void SoftwareCanvas::DrawSprite(const CachedTexture& entry, const engine::detail::DrawCommand& command,
                                const DrawVertex* v, const SDL_Rect& target) {
  const SDL_Color color = ToSdl(command.color);
  if (command.source == DrawSource::Solid) {
    Fill(target, color);
    return;
  }
  // Corner 1 is the upper left and corner 3 the lower right, and v counts down the image like its
  // rows. On a raster 64 wide, u from 0.25 to 0.5 selects columns 16 to 32.
  const int u0 = Pixel(v[1].uv.x * static_cast<float>(entry.width));
  const int u1 = Pixel(v[3].uv.x * static_cast<float>(entry.width));
  const int v0 = Pixel(v[1].uv.y * static_cast<float>(entry.height));
  const int v1 = Pixel(v[3].uv.y * static_cast<float>(entry.height));
  // A part that rounds to nothing, or runs backwards, is not drawn; StretchedPiece depends on
  // getting at least one pixel.
  if (u1 <= u0 || v1 <= v0) {
    return;
  }
  const SDL_Rect source{u0, v0, u1 - u0, v1 - v0};
  SDL_Texture* texture = entry.texture;
  const SDL_Rect* from = &source;
  bool opaque = entry.opaque;
  // At equal size the part is copied straight from the raster; any other size goes through the
  // piece cache.
  if (source.w != target.w || source.h != target.h) {
    const Piece& piece = StretchedPiece(entry, source, target.w, target.h);
    if (piece.uniform) {
      // The tint is multiplied in here because Fill takes a finished colour, whereas a texture
      // gets it through its modulation.
      const Uint8 alpha = Multiply(piece.color.a, color.a);
      if (alpha != 0) {
        Fill(target, {Multiply(piece.color.r, color.r), Multiply(piece.color.g, color.g),
                      Multiply(piece.color.b, color.b), alpha});
      }
      return;
    }
    if (piece.texture == nullptr) {
      return;
    }
    texture = piece.texture;
    // The piece already has exactly the target's size, so the whole texture is copied.
    from = nullptr;
    opaque = piece.opaque;
  }
  // A plain copy gives the same pixels as blending only when both the texture and the tint are
  // fully opaque, and it is cheaper.
  SDL_SetTextureBlendMode(texture, opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopy(renderer_, texture, from, &target);
}

void SoftwareCanvas::DrawGeometry(const DrawList& list, const engine::detail::DrawCommand& command,
                                  SDL_Texture* texture, float scale) {
  const float height = static_cast<float>(surface_->h);
  const SDL_Color sdl =
      ToSdl(command.source == DrawSource::Sprite && texture == nullptr ? Color{1, 0, 1, command.color.a}
                                                                       : command.color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(command.quad ? 6 : command.vertexCount);
  auto add = [&](const DrawVertex& v) {
    // Moves the vertex into surface pixels, turning y over. Edges are not rounded here, unlike
    // those of aligned quads.
    vertices.push_back({{v.position.x * scale, height - v.position.y * scale}, sdl, {v.uv.x, v.uv.y}});
  };
  const DrawVertex* v = &list.vertices[command.firstVertex];
  if (command.quad) {
    // Splits the quad along its lower-left to upper-right diagonal into two triangles that share
    // corners 0 and 2.
    for (int index : {0, 1, 2, 0, 2, 3}) {
      add(v[index]);
    }
  } else {
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
      add(v[i]);
    }
  }
  if (texture != nullptr) {
    // An earlier aligned draw may have left its tint on this cached texture; here the vertices
    // carry the colour, so the texture goes back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  // A turned picture's edges lie inside its raster, smoothed when it was rasterised at this size; other
  // edges are the triangles' own.
  if (texture == nullptr || !command.quad) {
    DrawSmooth(std::move(vertices), texture, sdl);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Makes sure the three working targets hold at least this size, at four, two and one times the
// resolution. They only grow until DropTextures, so shapes of varying size do not rebuild them
// each time.
bool SoftwareCanvas::SmoothTargets(int width, int height) {
  if (width <= smoothWidth_ && height <= smoothHeight_ && smooth_[0] != nullptr) {
    return true;
  }
  for (SDL_Texture*& target : smooth_) {
    Destroy(target);
    target = nullptr;
  }
  // Each direction keeps its larger value: 100 by 40 asked for after 60 by 80 makes 100 by 80.
  smoothWidth_ = std::max(width, smoothWidth_);
  smoothHeight_ = std::max(height, smoothHeight_);
  for (int i = 0; i < 3; ++i) {
    const int factor = 4 >> i;
    smooth_[static_cast<std::size_t>(i)] =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          smoothWidth_ * factor, smoothHeight_ * factor);
    if (smooth_[static_cast<std::size_t>(i)] == nullptr) {
      // Zero sizes make the next call start over, since any real request is larger; the caller
      // draws without smoothing this time.
      smoothWidth_ = 0;
      smoothHeight_ = 0;
      return false;
    }
    // Linear filtering is what averages neighbouring pixels when DrawSmooth halves a target.
    SDL_SetTextureScaleMode(smooth_[static_cast<std::size_t>(i)], SDL_ScaleModeLinear);
  }
  return true;
}

// Draws the shape at four times its size into the first target, halves it twice, and blends the
// result onto the surface once. Each final pixel thus averages sixteen samples, which smooths the
// edges.
void SoftwareCanvas::DrawSmooth(std::vector<SDL_Vertex> vertices, SDL_Texture* texture, SDL_Color color) {
  float minX = static_cast<float>(surface_->w);
  float minY = static_cast<float>(surface_->h);
  float maxX = 0;
  float maxY = 0;
  for (const SDL_Vertex& vertex : vertices) {
    minX = std::min(minX, vertex.position.x);
    minY = std::min(minY, vertex.position.y);
    maxX = std::max(maxX, vertex.position.x);
    maxY = std::max(maxY, vertex.position.y);
  }
  SDL_Rect area{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1, 0, 0};
  area.w = static_cast<int>(std::ceil(maxX)) + 1 - area.x;
  area.h = static_cast<int>(std::ceil(maxY)) + 1 - area.y;
  SDL_Rect visible{0, 0, surface_->w, surface_->h};
  // Only the part inside the clip is worked on, so a large shape that is mostly hidden needs small
  // targets.
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    SDL_RenderGetClipRect(renderer_, &visible);
  }
  if (SDL_IntersectRect(&area, &visible, &area) == SDL_FALSE) {
    return;
  }
  // Beyond this the working targets would cost more memory than the edges are worth.
  if (area.w * area.h > kLargestSmoothArea || !SmoothTargets(area.w, area.h)) {
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // An earlier smoothed shape leaves the draw mode at no blending, and geometry without a
    // texture uses that mode, so it is set again here.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    return;
  }
  for (SDL_Vertex& vertex : vertices) {
    // Shifts the visible area's corner to the origin and enlarges fourfold: with the area starting
    // at 10, x 12.5 becomes 10.
    vertex.position = {(vertex.position.x - static_cast<float>(area.x)) * 4,
                       (vertex.position.y - static_cast<float>(area.y)) * 4};
  }
  // The background takes the shape's colour at no opacity, so that averaging does not darken the edges.
  auto clear = [this, color](SDL_Texture* target, int factor) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 0);
    // The whole target is cleared and not just the used area, so filtering at the area's border
    // cannot pick up remains of an earlier shape.
    const SDL_Rect all{0, 0, smoothWidth_ * factor, smoothHeight_ * factor};
    SDL_RenderFillRect(renderer_, &all);
  };
  clear(smooth_[0], 4);
  if (texture != nullptr) {
    // The shape's alpha must reach the target unblended, because the blending happens once, in the
    // final copy. Without a texture, the draw mode left by the clear does the same.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  for (std::size_t i = 1; i < 3; ++i) {
    const int factor = 4 >> i;
    clear(smooth_[i], factor);
    SDL_SetTextureBlendMode(smooth_[i - 1], SDL_BLENDMODE_NONE);
    // The previous target is twice this factor: an area of 50 by 30 goes from 200 by 120 to 100 by
    // 60, then to 50 by 30.
    const SDL_Rect from{0, 0, area.w * factor * 2, area.h * factor * 2};
    const SDL_Rect to{0, 0, area.w * factor, area.h * factor};
    SDL_RenderCopy(renderer_, smooth_[i - 1], &from, &to);
  }
  // Back to the surface, whose own clip applies again to the final copy.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(smooth_[2], SDL_BLENDMODE_BLEND);
  const SDL_Rect from{0, 0, area.w, area.h};
  SDL_RenderCopy(renderer_, smooth_[2], &from, &area);
}

// Saves the surface at canvas size, so neither the window's stretching nor its side columns appear
// in the picture.
bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
  if (surface_ == nullptr) {
    Log::Error("No screenshot " + file.string() + ": nothing was drawn");
    return false;
  }
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    Log::Error("The screenshot " + file.string() + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

std::optional<Texture2D> SoftwareCanvas::ReadPixels() const {
  if (surface_ == nullptr || frame_ == 0) {
    return std::nullopt;
  }
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, so rows can be copied
  // as raw bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    Log::Error(std::string("The frame could not be read: ") + SDL_GetError());
    return std::nullopt;
  }
  Texture2D texture(rgba->w, rgba->h);
  // The reverse of the flip in DrawPicture: the surface's top row becomes the texture's last.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(
        &texture.Pixels32()[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w],
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine::detail
