// The base of everything the interface draws (images, texts): a colour, a hit-test switch and a state tint.
#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace engine {

namespace detail {
class PaintContext;
class Painter;
}  // namespace detail

class Graphic : public Component {
 public:
  // White by default; a sprite's pixels are multiplied by it.
  engine::Color Color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  // The colour's alpha alone, for fades.
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether hit tests (clicks, RaycastAll) see this element; true for images, false for texts by default.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // A second multiplier on top of Color, owned by the Selectable that uses this graphic for its pressed,
  // highlighted and disabled looks; white by default. Game code sets Color, not this.
  engine::Color StateTint() const { return tint_; }
  void SetStateTint(engine::Color tint) { tint_ = tint; }

  // The element's rectangle, added with the graphic; valid while the object lives.
  RectTransform& rectTransform() const;
  // True when the canvas-space point hits this graphic (inside its rectangle); masks and groups are the
  // hit test's business.
  virtual bool IsHit(Vector2 world) const;

 protected:
  // Adds a RectTransform to the object when it has none.
  Graphic();

 private:
  friend class detail::Painter;
  // Appends the draw commands of this graphic; called while presenting, so it must change nothing.
  virtual void Paint(detail::PaintContext& context) const = 0;

  // Kept while no object tree changes, which is when the object's RectTransform could go.
  mutable RectTransform* rect_;
  mutable std::uint64_t rectTreeVersion_;
  engine::Color color_{1, 1, 1, 1};
  engine::Color tint_{1, 1, 1, 1};
  bool raycastTarget_ = true;
};

}  // namespace engine
