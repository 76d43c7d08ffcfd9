// Internal: an SDL surface with a software renderer drawing draw lists, its texture caches, and the window
// it is shown in (if any).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/Texture2D.h"
#include "engine/detail/DrawList.h"

namespace engine::detail {

// Drawn over every canvas's frame after its commands (the debug panel's window): one per run at most.
class CanvasOverlay {
 public:
  virtual ~CanvasOverlay() = default;
  // Draws over the frame just drawn with `renderer`, width × height pixels.
  virtual void Paint(SDL_Renderer* renderer, int width, int height) = 0;
  // The renderer is about to be destroyed: whatever the overlay made with it must go first.
  virtual void RendererLost(SDL_Renderer* renderer) = 0;
};
// nullptr removes it.
void SetCanvasOverlay(CanvasOverlay* overlay);

class SoftwareCanvas {
 public:
  // `window` may be null (offscreen); the canvas takes it over.
  SoftwareCanvas(SDL_Window* window, int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool IsReady() const { return renderer_ != nullptr; }
  int Width() const;
  int Height() const;
  // Draws the list at `scale` pixels per canvas unit on a surface of width × height pixels, shown in the
  // window `windowLeft` pixels from its left edge; the window's pixels beside it are the backdrop's colour.
  void Draw(const DrawList& list, int width, int height, float scale, int windowLeft = 0);
  bool SavePng(const std::filesystem::path& file) const;
  // The surface's pixels; empty before the first Draw.
  std::optional<Texture2D> ReadPixels() const;

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null: the source could not be loaded
    SDL_Surface* pixels = nullptr;   // a sprite's decoded pixels, the source of its stretched pieces
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::uint64_t lastUsed = 0;
    std::uint64_t id = 0;  // a sprite raster's own number, never reused: its pieces are kept by it
  };
  // A part of a sprite stretched to a size: one colour (drawn as a fill), or pixels stretched once.
  struct Piece {
    SDL_Texture* texture = nullptr;
    bool uniform = false;
    SDL_Color color{};
    bool opaque = false;
    std::uint64_t lastUsed = 0;
  };
  using SpriteKey = std::tuple<std::string, int, int>;            // file, pixel size
  using PieceKey = std::pair<std::uint64_t, std::array<int, 6>>;  // raster id, source rect, size
  using TextKey = std::tuple<std::string, int, bool>;             // text, pixel size, bold
  // Orders sprite and text keys by a view of their name, so that a draw that hits the cache copies no string.
  struct ByNameView {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
    template <typename Key>
    static std::tuple<std::string_view, int, int> View(const Key& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
    }
  };

  void Resize(int width, int height);
  void DropTextures();
  // The sprite decoded for drawing; an SVG is rasterised at `width` × `height` pixels.
  const CachedTexture& SpriteTexture(const Sprite& sprite, int width, int height);
  const CachedTexture& TextTexture(const TextRun& run, float scale);
  const Piece& StretchedPiece(const CachedTexture& source, const SDL_Rect& from, int width, int height);
  void DrawCommand(const DrawList& list, const engine::detail::DrawCommand& command, float scale);
  void DrawPicture(const DrawList& list, const engine::detail::DrawCommand& command, const SDL_Rect* target,
                   float scale);
  void DrawSprite(const CachedTexture& entry, const engine::detail::DrawCommand& command, const DrawVertex* v,
                  const SDL_Rect& target);
  // One colour over the rectangle, inside the clip.
  void Fill(const SDL_Rect& target, SDL_Color color);
  // False when the pixels of `area` lie wholly outside the clip and the surface, so drawing them changes
  // nothing (most rows of a long list).
  bool Shows(const SDL_Rect& area) const;
  void DrawGeometry(const DrawList& list, const engine::detail::DrawCommand& command, SDL_Texture* texture,
                    float scale);
  // Triangles whose edges the rasteriser leaves hard (an untextured shape, a fill's cut): drawn four times
  // larger off screen and halved twice, each halving averaging 2 × 2 pixels, so that edges blend.
  void DrawSmooth(std::vector<SDL_Vertex> vertices, SDL_Texture* texture, SDL_Color color);
  // The three working targets (four times, twice and once the size) hold at least width × height pixels.
  bool SmoothTargets(int width, int height);
  void Evict();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<SpriteKey, CachedTexture, ByNameView> sprites_;
  std::map<TextKey, CachedTexture, ByNameView> texts_;
  std::map<PieceKey, Piece> pieces_;
  std::uint64_t rasters_ = 0;             // sprite rasters made so far
  std::array<SDL_Texture*, 3> smooth_{};  // four times, twice and once the size
  int smoothWidth_ = 0;
  int smoothHeight_ = 0;
  std::uint64_t frame_ = 0;
  int clip_ = -1;
  std::optional<SDL_Rect> clipRect_;  // clip_ in pixels
  // The pictures drawn in this frame, released after it is presented.
  std::vector<SDL_Texture*> pictures_;
};

}  // namespace engine::detail
