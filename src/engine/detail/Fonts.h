// Internal: the interface's fonts (DejaVu Sans, regular and bold) opened per pixel size, and text measuring.
#pragma once

#include <string_view>

#include <SDL_ttf.h>

namespace engine::detail {

class Fonts {
 public:
  // DejaVu Sans at a whole pixel size (at least 1), or nullptr, logged once, when the font cannot be opened
  // (install fonts-dejavu-core). Valid for the program's life.
  static TTF_Font* Get(bool bold, int pixelSize);
  // Where the regular face is installed.
  static const char* RegularFile();

  // The width of one line of text and the font's line height, in the units of `size` (canvas units),
  // measured at the nearest whole size and scaled; zero without a font.
  static float Width(std::string_view text, float size, bool bold);
  static float Height(float size, bool bold);
};

}  // namespace engine::detail
