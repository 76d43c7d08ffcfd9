// The sign-in parts' start.
#include "core/Managers/SignInManagersParent.h"

#include "core/Managers/SignInPart.h"
#include "engine/GameObject.h"

namespace Managers {

void SignInManagersParent::Start() {
  for (SignInPart* part : gameObject().GetComponents<SignInPart>()) {
    part->Initialize();
  }
}

}  // namespace Managers
