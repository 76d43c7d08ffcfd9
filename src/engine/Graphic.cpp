// Graphics own a RectTransform and are hit where their rectangle is.
#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/detail/TreeVersion.h"

namespace engine {

Graphic::Graphic() : rect_(&RectTransform::Of(gameObject())), rectTreeVersion_(detail::treeVersion) {}

RectTransform& Graphic::rectTransform() const {
  if (rectTreeVersion_ != detail::treeVersion) {
    rect_ = &RectTransform::Of(gameObject());
    rectTreeVersion_ = detail::treeVersion;
  }
  return *rect_;
}

bool Graphic::IsHit(Vector2 world) const {
  return rectTransform().ContainsPoint(world);
}

}  // namespace engine
