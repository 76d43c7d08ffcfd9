// A counter that belongs to no screen and applies every notice of its item: the animator's fallback.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/ResourceView.h"

class IndependentResourceView : public ResourceView {
 public:
  bool IsIndependent() const override { return true; }
  // Shows the image of the item (coin, star or oxygen; none for others), then initialises.
  void Init(ResourceItem item, int quantity) override;
  void SetImages(engine::GameObject* coin, engine::GameObject* star, engine::GameObject* oxygen);

 private:
  engine::Handle<engine::GameObject> coinImageGo_;
  engine::Handle<engine::GameObject> starImageGo_;
  engine::Handle<engine::GameObject> oxygenImageGo_;
};
