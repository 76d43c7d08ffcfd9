// Internal: one frame of the interface as flat draw commands in canvas space, built without touching any
// backend and drawn by one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace engine::detail {

// uv: 0..1 across the source (sprite file or rendered text), v growing downwards as in the file.
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

enum class DrawSource : std::uint8_t {
  Solid,    // the colour alone
  Sprite,   // the sprite's pixels times the colour
  Text,     // a run of text in the colour
  Picture,  // pixels made this frame (a video frame) times the colour
};

// A line of text as the backend rasterises it; fontSize is in canvas units after the element's scale.
struct TextRun {
  std::string text;
  float fontSize = 0;
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct DrawCommand {
  DrawSource source = DrawSource::Solid;
  const Sprite* sprite = nullptr;  // for DrawSource::Sprite
  std::uint32_t text = 0;          // index into DrawList::texts, for DrawSource::Text
  std::uint32_t picture = 0;       // index into DrawList::pictures, for DrawSource::Picture
  Color color;                     // already multiplied by the state tint and the groups' alpha
  int clip = -1;                   // index into DrawList::clips, -1 for none
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  // True: four vertices, lower-left, upper-left, upper-right, lower-right of a quad; else a triangle list.
  bool quad = true;
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
  std::vector<DrawCommand> commands;
  std::vector<DrawVertex> vertices;
  std::vector<TextRun> texts;
  std::vector<Rect> clips;  // canvas space
  std::vector<std::shared_ptr<const Texture2D>> pictures;

  friend bool operator==(const DrawList&, const DrawList&) = default;

  void Clear() {
    commands.clear();
    vertices.clear();
    texts.clear();
    clips.clear();
    pictures.clear();
  }
};

}  // namespace engine::detail
