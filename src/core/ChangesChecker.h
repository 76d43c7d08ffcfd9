// Reads the engine's version at its object's first frame into the debug log; it keeps nothing.
#pragma once

#include "engine/Component.h"

class ChangesChecker : public engine::Component {
 protected:
  // Parses the major and minor numbers of the version text; a part that is no integer goes to the error
  // channel.
  void Start() override;
};
