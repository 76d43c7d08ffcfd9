// Images draw their sprite as one quad, nine quads (sliced) or the filled share of it.
#include "engine/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/detail/PaintContext.h"

namespace engine {
namespace {

// The largest rectangle of the sprite's aspect ratio centred in `rect`.
Rect FitAspect(const Rect& rect, Vector2 spriteSize) {
  // An empty sprite or rectangle has no usable ratio and would divide by zero below, so the
  // rectangle comes back unchanged.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) {
    return rect;
  }
  const float aspect = spriteSize.x / spriteSize.y;
  Rect fitted = rect;
  // A 200 × 100 rectangle has ratio 2; for a square sprite (ratio 1) the width drops to 100 and x
  // moves by 50, leaving equal margins. The other branch does the same vertically.
  if (rect.width / rect.height > aspect) {
    fitted.width = rect.height * aspect;
    fitted.x += (rect.width - fitted.width) / 2;
  } else {
    fitted.height = rect.width / aspect;
    fitted.y += (rect.height - fitted.height) / 2;
  }
  return fitted;
}

// The point of the rectangle's edge in direction `radians` from its centre.
Vector2 EdgePoint(const Rect& rect, float radians) {
  const Vector2 center = rect.Center();
  const float dx = std::cos(radians);
  const float dy = std::sin(radians);
  const float half[2] = {rect.width / 2, rect.height / 2};
  // The distance to the edge is the smaller of the distances to the vertical and horizontal sides.
  // At 45° in a 200 × 100 rectangle these are about 141 and 71, so the ray stops at the top edge.
  float t = 1e30F;
  // A direction almost parallel to a side would divide by nearly zero; that axis is left out and
  // the other one decides.
  if (std::abs(dx) > 1e-6F) {
    t = std::min(t, half[0] / std::abs(dx));
  }
  if (std::abs(dy) > 1e-6F) {
    t = std::min(t, half[1] / std::abs(dy));
  }
  return {center.x + dx * t, center.y + dy * t};
}

// Texture v runs from 0 at the rectangle's top to 1 at its bottom, while y grows upwards, hence
// the flip.
detail::DrawVertex Vertex(const Rect& rect, Vector2 p) {
  return {p, {(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height}};
}

}  // namespace

void Image::SetSprite(std::string name) {
  // The name is kept even when no sprite is found: a name without a sprite is how IsMissingSprite
  // tells a missing one from a plain rectangle.
  spriteName_ = std::move(name);
  sprite_ = spriteName_.empty() ? nullptr : Sprite::Find(spriteName_);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0F, 1.0F);
}

void Image::SetNativeSize() {
  if (sprite_ != nullptr) {
    rectTransform().SetSize(sprite_->Size());
  }
}

float Image::MinSize(int /*axis*/) const {
  return 0;
}

float Image::PreferredSize(int axis) const {
  if (sprite_ == nullptr) {
    return 0;
  }
  if (type_ == ImageType::Sliced) {
    // Any size shows a sliced sprite whole, down to its corners.
    const SpriteBorder& border = sprite_->Border();
    // Borders of 12 and 8 at scale 0.5 prefer a width of 10, which leaves no room for the middle
    // column.
    return (axis == 0 ? border.left + border.right : border.bottom + border.top) * borderScale_;
  }
  return sprite_->Size()[axis];
}

float Image::FlexibleSize(int /*axis*/) const {
  return -1;
}

void Image::Paint(detail::PaintContext& context) const {
  const Rect rect = rectTransform().GetRect();
  const engine::Color color = context.Tinted(Color());
  // Must come before the source is chosen: sprite_ is null here too, and the image would otherwise
  // pass for a plain rectangle.
  if (IsMissingSprite()) {
    context.AddPlaceholder(rect, color.a);
    return;
  }
  const detail::DrawSource source =
      sprite_ != nullptr ? detail::DrawSource::Sprite : detail::DrawSource::Solid;
  // Without a sprite there is no border to slice by, so such an image goes on to the single quad
  // below.
  if (type_ == ImageType::Sliced && sprite_ != nullptr) {
    PaintSliced(context, rect, color);
    return;
  }
  const Rect shown = preserveAspect_ && sprite_ != nullptr ? FitAspect(rect, sprite_->Size()) : rect;
  // A full fill needs no cutting and takes the same quad as a simple image, so the fill code below
  // sees only shares between 0 and 1.
  if (type_ != ImageType::Filled || fillAmount_ >= 1) {
    context.AddQuad(source, sprite_, shown, {0, 0, 1, 1}, color);
    return;
  }
  if (fillAmount_ <= 0) {
    return;
  }
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      Rect part = shown;
      // The quad and its texture range are cut by the same share, so the sprite is cropped, not
      // squeezed. A quarter from the right of a 200 wide image is 50 wide, starts 150 in and shows
      // u from 0.75 to 1.
      part.width *= fillAmount_;
      Rect uv{0, 0, fillAmount_, 1};
      if (fillOrigin_ == 1) {
        part.x += shown.width - part.width;
        uv.x = 1 - fillAmount_;
      }
      context.AddQuad(source, sprite_, part, uv, color);
      return;
    }
    case FillMethod::Vertical: {
      Rect part = shown;
      part.height *= fillAmount_;
      // As v counts from the top, a quarter filled from the bottom shows v from 0.75 to 1; filled
      // from the top it starts at 0.
      Rect uv{0, 1 - fillAmount_, 1, fillAmount_};
      if (fillOrigin_ == 1) {
        part.y += shown.height - part.height;
        uv.y = 0;
      }
      context.AddQuad(source, sprite_, part, uv, color);
      return;
    }
    case FillMethod::Radial360:
      PaintRadial(context, shown, source, color);
      return;
  }
}

// Needs a sprite, which Paint checks. Positions use the scaled border but texture coordinates the
// unscaled one, so the border scale changes how large the corners appear, not which part of the
// sprite they show.
void Image::PaintSliced(detail::PaintContext& context, const Rect& rect, engine::Color color) const {
  const SpriteBorder& border = sprite_->Border();
  const Vector2 size = sprite_->Size();
  float left = border.left * borderScale_;
  float right = border.right * borderScale_;
  float bottom = border.bottom * borderScale_;
  float top = border.top * borderScale_;
  // A rectangle smaller than its corners shrinks them evenly rather than overlapping them.
  if (left + right > rect.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, and the middle column
    // becomes 0 wide.
    const float shrink = rect.width / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > rect.height && bottom + top > 0) {
    const float shrink = rect.height / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  const std::array<float, 4> us{0, border.left / size.x, 1 - border.right / size.x, 1};
  // These fall while ys rises, so row j takes vs[j + 1] as its origin and vs[j] - vs[j + 1] as its
  // height.
  const std::array<float, 4> vs{1, 1 - border.bottom / size.y, border.top / size.y, 0};
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t i = 0; i < 3; ++i) {
      context.AddQuad(detail::DrawSource::Sprite, sprite_,
                      {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                      {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
    }
  }
}

void Image::PaintRadial(detail::PaintContext& context, const Rect& rect, detail::DrawSource source,
                        engine::Color color) const {
  constexpr float kPi = 3.14159265358979F;
  // Angles run counter-clockwise from the right. An origin outside 0 to 3 is clamped, which keeps
  // the index within the table.
  const float start = std::array<float, 4>{-kPi / 2, 0, kPi / 2,
                                           kPi}[static_cast<std::size_t>(std::clamp(fillOrigin_, 0, 3))];
  // A negative sweep is clockwise: a quarter from the top goes from π/2 to 0, ending at the right.
  const float sweep = (fillClockwise_ ? -2 : 2) * kPi * fillAmount_;
  // The fan's rim: the start and end points on the edge, with every corner passed on the way between them.
  std::vector<Vector2> rim{EdgePoint(rect, start)};
  const Vector2 center = rect.Center();
  std::vector<std::pair<float, Vector2>> corners;
  for (Vector2 corner : {rect.Min(), rect.Max(), Vector2{rect.x, rect.y + rect.height},
                         Vector2{rect.x + rect.width, rect.y}}) {
    float angle = std::atan2(corner.y - center.y, corner.x - center.x) - start;
    // The corner's distance along the sweep, in its direction, in [0, 2π).
    float along = fillClockwise_ ? -angle : angle;
    // std::fmod keeps the sign of its first argument, so a turn is added and the remainder taken
    // again: -π/2 becomes 3π/2.
    along = std::fmod(std::fmod(along, 2 * kPi) + 2 * kPi, 2 * kPi);
    // In a square, a clockwise quarter from the top passes only the top right corner, π/4 along;
    // the next one, at 3π/4, is left out.
    if (along < std::abs(sweep)) {
      corners.emplace_back(along, corner);
    }
  }
  // The corners were visited in a fixed order; unsorted, the rim would jump back and forth and the
  // triangles would overlap.
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& corner : corners) {
    rim.push_back(corner.second);
  }
  rim.push_back(EdgePoint(rect, start + sweep));
  std::vector<detail::DrawVertex> triangles;
  // Each neighbouring pair of rim points forms a triangle with the centre, so a rim of three
  // points gives two triangles, or six vertices.
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    triangles.push_back(Vertex(rect, center));
    triangles.push_back(Vertex(rect, rim[i]));
    triangles.push_back(Vertex(rect, rim[i + 1]));
  }
  context.AddTriangles(source, sprite_, triangles.data(), triangles.size(), color);
}

}  // namespace engine
