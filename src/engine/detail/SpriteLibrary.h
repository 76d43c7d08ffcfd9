// Internal: the run's sprites by name, read from data/assets/sprites/ on first use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace engine::detail {

class SpriteLibrary {
 public:
  // The sprite, or nullptr (logged the first time) when no file has that name.
  const Sprite* Find(std::string_view name);
  // Replaces the sprite `name` with `file`; nullptr (logged) when its size cannot be read.
  const Sprite* Register(std::string_view name, const std::filesystem::path& file);

 private:
  void LoadBorders();

  bool bordersLoaded_ = false;
  std::map<std::string, SpriteBorder, std::less<>> borders_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // nullptr: known missing
  std::vector<std::unique_ptr<Sprite>> replaced_;
};

// The size a sprite file declares: an SVG's width and height (or its viewBox), a PNG's pixels; empty when
// the header cannot be read.
std::optional<Vector2> SpriteFileSize(const std::filesystem::path& file);

}  // namespace engine::detail
