// The coin counter of a screen's or popup's header.
#pragma once

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "shell/ResourceView.h"

class Coins : public ResourceView {
 public:
  // The header's coin pill under `parent`: the coin icon the flights aim at and the live amount. Returns the
  // pill for the caller to place.
  static engine::Image& CreatePill(engine::GameObject& parent);

  // Initialises from the stored coins, then registers.
  void SubscribeDataChanges() override;
  void UpdateView() override;
};
