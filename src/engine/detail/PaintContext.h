// Internal: what a graphic draws into: the frame's draw list, its element's map to canvas space, the
// multiplied colour of its groups and tint, and the clip of the masks above it.
#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/detail/Affine2D.h"
#include "engine/detail/DrawList.h"

namespace engine::detail {

class PaintContext {
 public:
  PaintContext(DrawList& list, const Affine2D& world, Color multiply, int clip)
      : list_(list), world_(world), multiply_(multiply), clip_(clip) {}

  const Affine2D& World() const { return world_; }
  // The graphic's colour with the state tint and the groups' alpha applied.
  Color Tinted(Color color) const {
    return {color.r * multiply_.r, color.g * multiply_.g, color.b * multiply_.b, color.a * multiply_.a};
  }

  // A rectangle of the element's space showing `uv` of the source: its upper-left corner (x, y) and size in
  // 0..1 of the source, v growing downwards.
  void AddQuad(DrawSource source, const Sprite* sprite, const Rect& local, const Rect& uv, Color color);
  // Triangles of the element's space (three vertices each).
  void AddTriangles(DrawSource source, const Sprite* sprite, const DrawVertex* local, std::size_t count,
                    Color color);
  // The magenta box that stands in for a missing sprite, so a broken screen shows where.
  void AddPlaceholder(const Rect& local, float alpha) {
    AddQuad(DrawSource::Solid, nullptr, local, {0, 0, 1, 1}, {1, 0, 1, alpha});
  }
  // Pixels made for this frame, stretched over `local`.
  void AddPicture(std::shared_ptr<const Texture2D> picture, const Rect& local, Color color);
  // A run of text filling `local` (its width as measured, the font's line height).
  void AddText(std::string text, float fontSize, bool bold, const Rect& local, Color color);

 private:
  DrawCommand& Begin(DrawSource source, const Sprite* sprite, Color color, bool quad);

  DrawList& list_;
  Affine2D world_;
  Color multiply_;
  int clip_;
};

}  // namespace engine::detail
