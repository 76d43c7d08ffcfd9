// Start-up hooks that build the persistent objects of the service layer before the first scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"

class PreloadSystem {
 public:
  static constexpr const char* FirebaseManagersName = "FirebaseManagers";
  static constexpr const char* SignInManagersName = "SignInManagers";

  // Adds one Firebase part to the managers object. The program's wiring supplies the parts in their order,
  // since some belong to subsystems built on top of this one.
  using FirebasePartAdder = std::function<void(engine::GameObject&)>;

  // Builds the persistent "FirebaseManagers": FirebaseManagersParent first, then `parts` in order.
  static void InitializeFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts);
  static void InitializeMobileFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts);
  // Builds the persistent "SignInManagers": SignInManagersParent, then GoogleSignInManager.
  static void LoadSignInManagers();
};
