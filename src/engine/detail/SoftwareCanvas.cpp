// Internal: draw commands through SDL's software renderer. Axis-aligned quads (nearly everything) are
// copies with whole-pixel edges, so that neighbouring slices of a panel never leave seams; the rest goes
// through triangle geometry.
#include "engine/detail/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/detail/Fonts.h"

namespace engine::detail {
namespace {

// Rendered texts kept beyond this many are dropped when a frame did not use them.
constexpr std::size_t kTextCacheSize = 512;

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

SDL_Color ToSdl(const Color& color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

int Pixel(float value) {
  return static_cast<int>(std::lround(value));
}

bool IsAxisAlignedQuad(const DrawCommand& command, const DrawVertex* v) {
  return command.quad && v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
         v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y &&
         v[3].position.x > v[0].position.x && v[1].position.y > v[0].position.y;
}

SDL_Surface* ToArgb(SDL_Surface* loaded) {
  if (loaded == nullptr) {
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(SDL_Window* window, int width, int height) : window_(window) {
  Resize(width, height);
}

SoftwareCanvas::~SoftwareCanvas() {
  DropTextures();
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
  DropTextures();
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (surface_ != nullptr) {
    SDL_FreeSurface(surface_);
  }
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
  for (auto& [key, entry] : sprites_) {
    if (entry.texture != nullptr) {
      SDL_DestroyTexture(entry.texture);
    }
  }
  sprites_.clear();
  for (auto& [key, entry] : texts_) {
    if (entry.texture != nullptr) {
      SDL_DestroyTexture(entry.texture);
    }
  }
  texts_.clear();
}

const SoftwareCanvas::CachedTexture& SoftwareCanvas::SpriteTexture(const Sprite& sprite, float scale) {
  const bool svg = sprite.File().extension() == ".svg";
  // SVGs are rasterised at their drawn size so that corners stay crisp; PNGs are scaled when drawn.
  const int width = svg ? std::max(1, Pixel(sprite.Size().x * scale)) : 0;
  const int height = svg ? std::max(1, Pixel(sprite.Size().y * scale)) : 0;
  auto key = std::tuple{sprite.File().string(), width, height};
  if (auto it = sprites_.find(key); it != sprites_.end()) {
    return it->second;
  }
  SDL_Surface* pixels = nullptr;
  if (svg) {
    if (SDL_RWops* file = SDL_RWFromFile(sprite.File().c_str(), "rb")) {
      pixels = ToArgb(IMG_LoadSizedSVG_RW(file, width, height));
      SDL_RWclose(file);
    }
  } else {
    pixels = ToArgb(IMG_Load(sprite.File().c_str()));
  }
  CachedTexture entry;
  if (pixels != nullptr) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    entry.width = pixels->w;
    entry.height = pixels->h;
    SDL_FreeSurface(pixels);
  }
  if (entry.texture == nullptr) {
    Log::Error("The sprite \"" + sprite.Name() + "\" (" + sprite.File().string() +
               ") cannot be decoded: " + IMG_GetError() + "; a magenta box stands in for it");
  } else {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  return sprites_.emplace(std::move(key), entry).first->second;
}

const SoftwareCanvas::CachedTexture& SoftwareCanvas::TextTexture(const TextRun& run, float scale) {
  const int size = std::max(1, Pixel(run.fontSize * scale));
  auto key = std::tuple{run.text, size, run.bold};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  CachedTexture entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = Fonts::Get(run.bold, size)) {
    if (SDL_Surface* pixels = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
      entry.width = pixels->w;
      entry.height = pixels->h;
      SDL_FreeSurface(pixels);
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  return texts_.emplace(std::move(key), entry).first->second;
}

void SoftwareCanvas::EvictTexts() {
  if (texts_.size() <= kTextCacheSize) {
    return;
  }
  std::erase_if(texts_, [this](const auto& item) {
    if (item.second.lastUsed == frame_) {
      return false;
    }
    if (item.second.texture != nullptr) {
      SDL_DestroyTexture(item.second.texture);
    }
    return true;
  });
}

void SoftwareCanvas::Draw(const DrawList& list, int width, int height, float scale) {
  if (surface_ == nullptr || surface_->w != width || surface_->h != height) {
    Resize(width, height);
  }
  if (renderer_ == nullptr) {
    return;
  }
  ++frame_;
  clip_ = -1;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const engine::detail::DrawCommand& command : list.commands) {
    DrawCommand(list, command, scale);
  }
  SDL_RenderPresent(renderer_);
  EvictTexts();
  if (window_ != nullptr) {
    if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
      SDL_BlitScaled(surface_, nullptr, shown, nullptr);
      SDL_UpdateWindowSurface(window_);
    }
  }
}

void SoftwareCanvas::DrawCommand(const DrawList& list, const engine::detail::DrawCommand& command,
                                 float scale) {
  const float height = static_cast<float>(surface_->h);
  if (command.clip != clip_) {
    clip_ = command.clip;
    if (clip_ < 0) {
      SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
      const Rect& clip = list.clips[static_cast<std::size_t>(clip_)];
      const int left = Pixel(clip.x * scale);
      const int top = Pixel(height - (clip.y + clip.height) * scale);
      const SDL_Rect rect{left, top, std::max(0, Pixel((clip.x + clip.width) * scale) - left),
                          std::max(0, Pixel(height - clip.y * scale) - top)};
      SDL_RenderSetClipRect(renderer_, &rect);
    }
  }
  Color color = command.color;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  if (command.source == DrawSource::Sprite && command.sprite != nullptr) {
    const CachedTexture& entry = SpriteTexture(*command.sprite, scale);
    if (entry.texture == nullptr) {
      color = {1, 0, 1, color.a};
    }
    texture = entry.texture;
    textureWidth = entry.width;
    textureHeight = entry.height;
  } else if (command.source == DrawSource::Text) {
    const CachedTexture& entry = TextTexture(list.texts[command.text], scale);
    if (entry.texture == nullptr) {
      return;
    }
    texture = entry.texture;
    textureWidth = entry.width;
    textureHeight = entry.height;
  }
  const DrawVertex* v = &list.vertices[command.firstVertex];
  if (!IsAxisAlignedQuad(command, v)) {
    DrawGeometry(list, command, texture, scale);
    return;
  }
  const SDL_Color sdl = ToSdl(color);
  const int left = Pixel(v[0].position.x * scale);
  const int right = Pixel(v[3].position.x * scale);
  const int top = Pixel(height - v[1].position.y * scale);
  const int bottom = Pixel(height - v[0].position.y * scale);
  if (right <= left || bottom <= top) {
    return;
  }
  SDL_Rect target{left, top, right - left, bottom - top};
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  SDL_SetTextureColorMod(texture, sdl.r, sdl.g, sdl.b);
  SDL_SetTextureAlphaMod(texture, sdl.a);
  if (command.source == DrawSource::Text) {
    // The text as rasterised, centred on its measured box (the two differ by hinting only).
    const SDL_Rect natural{(left + right - textureWidth) / 2, (top + bottom - textureHeight) / 2,
                           textureWidth, textureHeight};
    SDL_RenderCopy(renderer_, texture, nullptr, &natural);
    return;
  }
  const int u0 = Pixel(v[1].uv.x * static_cast<float>(textureWidth));
  const int u1 = Pixel(v[3].uv.x * static_cast<float>(textureWidth));
  const int v0 = Pixel(v[1].uv.y * static_cast<float>(textureHeight));
  const int v1 = Pixel(v[3].uv.y * static_cast<float>(textureHeight));
  if (u1 <= u0 || v1 <= v0) {
    return;
  }
  const SDL_Rect source{u0, v0, u1 - u0, v1 - v0};
  SDL_RenderCopy(renderer_, texture, &source, &target);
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
    vertices.push_back({{v.position.x * scale, height - v.position.y * scale}, sdl, {v.uv.x, v.uv.y}});
  };
  const DrawVertex* v = &list.vertices[command.firstVertex];
  if (command.quad) {
    for (int index : {0, 1, 2, 0, 2, 3}) {
      add(v[index]);
    }
  } else {
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
      add(v[i]);
    }
  }
  if (texture != nullptr) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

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

}  // namespace engine::detail
