// Starts the sign-in parts of its own object, in component order, at its first frame.
#pragma once

#include "engine/Component.h"

namespace Managers {

class SignInManagersParent : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Managers
