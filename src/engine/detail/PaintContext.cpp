// Internal: graphics' draw commands mapped to canvas space.
#include "engine/detail/PaintContext.h"

#include <utility>

#include "engine/Texture2D.h"

namespace engine::detail {

// Turns shapes given in an element's space into draw commands over one shared vertex list. Begin
// appends a command before its vertices, so firstVertex is the list's size at that moment; the Add
// methods then push mapped vertices and set the count. Text and pictures store their content in a
// list of its own, draw through AddQuad and leave its index on the command. Colours are taken as
// given: the context's multiplier is not applied here.
DrawCommand& PaintContext::Begin(DrawSource source, const Sprite* sprite, Color color, bool quad) {
  DrawCommand& command = list_.commands.emplace_back();
  command.source = source;
  command.sprite = sprite;
  command.color = color;
  command.clip = clip_;
  command.quad = quad;
  command.firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
  return command;
}

void PaintContext::AddQuad(DrawSource source, const Sprite* sprite, const Rect& local, const Rect& uv,
                           Color color) {
  // Tested before Begin, so an invisible quad leaves no empty command behind.
  if (local.width <= 0 || local.height <= 0 || color.a <= 0) {
    return;
  }
  DrawCommand& command = Begin(source, sprite, color, true);
  const float right = local.x + local.width;
  const float top = local.y + local.height;
  const float uRight = uv.x + uv.width;
  const float vBottom = uv.y + uv.height;
  // Corners run lower left, upper left, upper right, lower right. v grows downwards, so with uv
  // {0, 0, 1, 1} the lower corners get v = 1 and the upper ones v = 0.
  list_.vertices.push_back({world_.Apply({local.x, local.y}), {uv.x, vBottom}});
  list_.vertices.push_back({world_.Apply({local.x, top}), {uv.x, uv.y}});
  list_.vertices.push_back({world_.Apply({right, top}), {uRight, uv.y}});
  list_.vertices.push_back({world_.Apply({right, local.y}), {uRight, vBottom}});
  command.vertexCount = 4;
}

void PaintContext::AddTriangles(DrawSource source, const Sprite* sprite, const DrawVertex* local,
                                std::size_t count, Color color) {
  if (count < 3 || color.a <= 0) {
    return;
  }
  DrawCommand& command = Begin(source, sprite, color, false);
  for (std::size_t i = 0; i < count; ++i) {
    list_.vertices.push_back({world_.Apply(local[i].position), local[i].uv});
  }
  // With 4 vertices already listed, 6 new ones give firstVertex 4 and vertexCount 6.
  command.vertexCount = static_cast<std::uint32_t>(count);
}

void PaintContext::AddText(std::string text, float fontSize, bool bold, const Rect& local, Color color) {
  // Covers every case in which AddQuad would return early; otherwise commands.back() below would
  // be some earlier command.
  if (text.empty() || local.width <= 0 || local.height <= 0 || color.a <= 0) {
    return;
  }
  const auto index = static_cast<std::uint32_t>(list_.texts.size());
  // The size follows the vertical scale: 20 at a y scale of 1.5 is stored as 30.
  list_.texts.push_back({std::move(text), fontSize * world_.AxisScale().y, bold});
  AddQuad(DrawSource::Text, nullptr, local, {0, 0, 1, 1}, color);
  list_.commands.back().text = index;
}

void PaintContext::AddPicture(std::shared_ptr<const Texture2D> picture, const Rect& local, Color color) {
  if (picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0 || local.width <= 0 ||
      local.height <= 0 || color.a <= 0) {
    return;
  }
  const auto index = static_cast<std::uint32_t>(list_.pictures.size());
  list_.pictures.push_back(std::move(picture));
  AddQuad(DrawSource::Picture, nullptr, local, {0, 0, 1, 1}, color);
  list_.commands.back().picture = index;
}

}  // namespace engine::detail
