// Sprites: the SVG or PNG pictures of data/assets/sprites/, found by name, with their size and nine-slice
// border.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Vector2.h"

namespace engine {

// Insets from each edge that stay unstretched when a sliced image is resized (rounded corners of panels).
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A sprite is the file sprites/NAME.svg or sprites/NAME.png under the assets folder. Its size is the file's
// own (the SVG's width and height, the PNG's pixels) in canvas units. Borders come from sprites/borders.json:
// {"panel": [left, bottom, right, top], ...}.
class Sprite {
 public:
  // The sprite of that name, or nullptr (with one error line per name and run) when there is no such file.
  // Valid for the run.
  static const Sprite* Find(std::string_view name);
  // Makes `file` (an SVG or PNG written during the run) the sprite `name` from now on, replacing an earlier
  // one; nullptr, with an error line, when the file declares no size. Give each new picture its own file:
  // the presenter keeps drawn pictures by file.
  static const Sprite* Register(std::string_view name, const std::filesystem::path& file);

  Sprite(std::string name, std::filesystem::path file, Vector2 size, SpriteBorder border);

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  Vector2 Size() const { return size_; }
  const SpriteBorder& Border() const { return border_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  Vector2 size_;
  SpriteBorder border_;
};

}  // namespace engine
