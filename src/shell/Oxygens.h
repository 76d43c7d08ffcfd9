// The oxygen counter of a screen's or popup's header.
#pragma once

#include "shell/ResourceView.h"

class Oxygens : public ResourceView {
 public:
  // Initialises from the stored value, then registers.
  void SubscribeDataChanges() override;
  void UpdateView() override;
};
