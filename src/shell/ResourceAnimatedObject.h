// One flying icon of the resource animator: shows its item's image and travels to a target in
// ResourceAnimator::TRANSITION_TIME seconds.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/ObjectTransformator.h"
#include "shell/ResourceItem.h"

class ResourceAnimatedObject : public ObjectTransformator {
 public:
  static constexpr std::string_view kTemplateName = "ResourceAnimatedObject";
  // Registers the icon template for the run (once).
  static void RegisterTemplate();

  // Shows the item's image; after `delay` seconds runs `onStart` and starts the flight to `target`, which
  // calls `onFinished` on arrival.
  void Animate(float delay, ResourceItem item, engine::Vector2 target, std::function<void()> onStart,
               std::function<void()> onFinished);

  void SetImages(engine::GameObject* coin, engine::GameObject* oxygen, engine::GameObject* star,
                 engine::GameObject* word, engine::GameObject* letter);

 private:
  engine::Handle<engine::GameObject> coinGo_;
  engine::Handle<engine::GameObject> oxygenGo_;
  engine::Handle<engine::GameObject> starGo_;
  engine::Handle<engine::GameObject> wordGo_;
  engine::Handle<engine::GameObject> letterGo_;
};
