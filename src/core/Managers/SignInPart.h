// The base of the provider-specific sign-in parts on the persistent "SignInManagers" object.
#pragma once

#include "engine/Component.h"

namespace Managers {

class SignInPart : public engine::Component {
 public:
  static constexpr const char* DATABASE_PATH = "Quexvane";

  bool IsInitialized = false;

  // Called once by SignInManagersParent at its first frame.
  virtual void Initialize() = 0;
};

}  // namespace Managers
