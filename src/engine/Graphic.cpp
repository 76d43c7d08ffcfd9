// Graphics own a RectTransform and are hit where their rectangle is.
#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

Graphic::Graphic() : rect_(RectTransform::Of(gameObject())) {}

RectTransform& Graphic::rectTransform() const {
  if (RectTransform* rect = rect_.Get()) {
    return *rect;
  }
  rect_ = RectTransform::Of(gameObject());
  return *rect_.Get();
}

bool Graphic::IsHit(Vector2 world) const {
  return rectTransform().ContainsPoint(world);
}

}  // namespace engine
