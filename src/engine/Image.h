// An interface picture: a sprite (or a plain colour rectangle) drawn simple, nine-sliced or partly filled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/Sprite.h"

namespace engine {

namespace detail {
enum class DrawSource : std::uint8_t;
}

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // nine-slice: corners keep their size, edges and centre stretch (panels, tiles, pills)
  Filled,  // only FillAmount of the sprite is shown (progress bars, cooldowns)
};

enum class FillMethod {
  Horizontal,  // origin 0: from the left, 1: from the right
  Vertical,    // origin 0: from the bottom, 1: from the top
  Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left; clockwise unless set otherwise
};

// A missing sprite draws a magenta box in its place (and is logged once), so a broken screen shows where.
class Image final : public Graphic, public ILayoutElement {
 public:
  // The sprite's name; empty for a plain rectangle of the colour.
  const std::string& SpriteName() const { return spriteName_; }
  // Looks the sprite up at once (Sprite::Find); a missing one is logged and drawn as a placeholder.
  void SetSprite(std::string name);
  // The sprite shown; nullptr for none or a missing one. Valid for the run.
  const engine::Sprite* Sprite() const { return sprite_; }
  // True when a sprite was named but does not exist.
  bool IsMissingSprite() const { return !spriteName_.empty() && sprite_ == nullptr; }

  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  // Keeps the sprite's aspect ratio inside the rectangle (Simple and Filled only).
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Multiplies a sliced sprite's border (thinner or rounder corners for the same sprite); 1 by default.
  float BorderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { borderScale_ = scale; }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Share shown by a Filled image, clamped to 0..1; 1 by default.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  // Layout: the sprite's size is the preferred size (its corners' for a sliced one, 0 without a sprite).
  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override;

 private:
  void Paint(detail::PaintContext& context) const override;
  void PaintSliced(detail::PaintContext& context, const Rect& rect, engine::Color color) const;
  void PaintRadial(detail::PaintContext& context, const Rect& rect, detail::DrawSource source,
                   engine::Color color) const;

  std::string spriteName_;
  const engine::Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace engine
