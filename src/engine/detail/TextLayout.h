// Internal: a text broken into lines of runs (plain text or an inline sprite), measured in canvas units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine::detail {

struct TextLayoutRun {
  std::string text;    // the run's characters; empty for a sprite
  std::string sprite;  // the inline sprite's name; empty for text
  float x = 0;         // from the line's left edge
  float width = 0;
  std::optional<Color> color;  // a "<color=#RRGGBB>" span's own colour; none: the text's
};

struct TextLayoutLine {
  std::vector<TextLayoutRun> runs;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLayoutLine> lines;
  float fontHeight = 0;  // the font's own line height
  float lineHeight = 0;  // the distance between lines (fontHeight × line spacing)
  float width = 0;       // the widest line
  float Height() const { return static_cast<float>(lines.size()) * lineHeight; }

  // What it was laid out for.
  std::string text;
  float fontSize = 0;
  bool bold = false;
  float lineSpacing = 1;
  float wrapWidth = 0;  // 0: not wrapped
};

// Lines of `text` broken at "\n" and, when wrapWidth > 0, between words so that no line is wider (a word
// wider than that stays whole on its own line). "<sprite name=X>" (X optionally quoted) is a sprite run one
// font size wide per unit of the sprite's aspect ratio. "<color=#RRGGBB>" colours the text up to the next
// "</color>" (or the end); spans nest.
TextLayout LayOutText(std::string_view text, float fontSize, bool bold, float lineSpacing, float wrapWidth);

}  // namespace engine::detail
