// Canvases join the run's list of layers while enabled; a root canvas covers the screen.
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/LayoutPass.h"

namespace engine {

void Canvas::SetOverrideSorting(bool override) {
  overrideSorting_ = override;
  detail::ForgetHitSnapshot();
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  detail::ForgetHitSnapshot();
}

bool Canvas::IsRootCanvas() const {
  const GameObject* parent = gameObject().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (GameObject* object = gameObject().Parent(); object != nullptr; object = object->Parent()) {
    if (auto* canvas = object->GetComponent<Canvas>()) {
      root = canvas;
    }
  }
  return *root;
}

float Canvas::ScaleFactor() const {
  return Screen::ScaleFactor();
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
  detail::Interface().canvases.emplace_back(this);
  // Sized at once, so that a screen built this frame measures against the screen.
  if (IsRootCanvas()) {
    detail::SizeRootCanvas(RectTransform::Of(gameObject()));
  }
}

void Canvas::OnDisable() {
  auto& canvases = detail::Interface().canvases;
  std::erase_if(canvases, [this](const Handle<Canvas>& canvas) { return canvas.Get() == this || !canvas; });
}

}  // namespace engine
