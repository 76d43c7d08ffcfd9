// A scenario with one root canvas (1080 × 1920 canvas units on the default 540 × 960 screen) and helpers
// that place boxes on it by their centre, for interface tests.
#pragma once

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Widgets.h"

namespace engine::testing {

class InterfaceFixture {
 public:
  InterfaceFixture() : canvas(Widgets::CreateCanvas("Canvas")) {}

  GameObject& Root() { return canvas.gameObject(); }

  // An image (a raycast target) centred at `center` (canvas space) with that size, under `parent`.
  Image& Box(GameObject& parent, std::string name, Vector2 center, Vector2 size = {100, 100}) {
    Image& image = GameObject::Create(std::move(name), &parent).AddComponent<Image>();
    RectTransform& rect = image.rectTransform();
    rect.SetAnchors({0, 0});
    rect.SetSizeDelta(size);
    rect.SetPosition(center);
    return image;
  }
  Image& Box(std::string name, Vector2 center, Vector2 size = {100, 100}) {
    return Box(Root(), std::move(name), center, size);
  }

  Scenario scenario;
  Canvas& canvas;
};

}  // namespace engine::testing
