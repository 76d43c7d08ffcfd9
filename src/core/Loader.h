// A main-scene component that sends a main scene opened without the loading sequence back through it.
#pragma once

#include "engine/Component.h"

class Loader : public engine::Component {
 protected:
  // With no packs loaded and no loading pass completed in this run, loads the loading scene in single mode.
  void Awake() override;
};
