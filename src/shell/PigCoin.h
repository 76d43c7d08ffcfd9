// The piggy bank's coin counter.
#pragma once

#include "shell/ResourceView.h"

class PigCoin : public ResourceView {
 public:
  // Initialises from the stored value, then registers.
  void SubscribeDataChanges() override;
  void UpdateView() override;
  // The piggy-bank button asks for a refresh.
  void UpdateViewExternal() { UpdateView(); }
};
