// The coin counter of a screen's or popup's header.
#pragma once

#include "shell/ResourceView.h"

class Coins : public ResourceView {
 public:
  // Initialises from the stored coins, then registers.
  void SubscribeDataChanges() override;
  void UpdateView() override;
};
