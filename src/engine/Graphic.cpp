// Graphics own a RectTransform and are hit where their rectangle is.
#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

Graphic::Graphic() {
  RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

bool Graphic::IsHit(Vector2 world) const {
  return rectTransform().ContainsPoint(world);
}

}  // namespace engine
