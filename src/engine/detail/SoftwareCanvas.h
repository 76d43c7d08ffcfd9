// Internal: an SDL surface with a software renderer drawing draw lists, its texture caches, and the window
// it is shown in (if any).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "engine/detail/DrawList.h"

namespace engine::detail {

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
  // Draws the list at `scale` pixels per canvas unit on a surface of width × height pixels.
  void Draw(const DrawList& list, int width, int height, float scale);
  bool SavePng(const std::filesystem::path& file) const;

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null: the source could not be loaded
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  void Resize(int width, int height);
  void DropTextures();
  const CachedTexture& SpriteTexture(const Sprite& sprite, float scale);
  const CachedTexture& TextTexture(const TextRun& run, float scale);
  void DrawCommand(const DrawList& list, const engine::detail::DrawCommand& command, float scale);
  void DrawGeometry(const DrawList& list, const engine::detail::DrawCommand& command, SDL_Texture* texture,
                    float scale);
  void EvictTexts();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::tuple<std::string, int, int>, CachedTexture> sprites_;  // file, pixel size
  std::map<std::tuple<std::string, int, bool>, CachedTexture> texts_;   // text, pixel size, bold
  std::uint64_t frame_ = 0;
  int clip_ = -1;
};

}  // namespace engine::detail
