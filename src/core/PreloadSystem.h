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
  // Adds one component to a persistent object of the debug panel.
  using ComponentAdder = std::function<void(engine::GameObject&)>;
  static constexpr const char* DebugPanelControllerName = "Debug Panel Controller";
  static constexpr const char* RCDebugInfoName = "RC Debug Info";
  // Registers the panel's options container (`registerOptions`), then builds the persistent "Debug Panel
  // Controller" with the gate and "RC Debug Info" with the status keeper.
  static void InitializeDebugPanel(const std::function<void()>& registerOptions,
                                   const ComponentAdder& addGate, const ComponentAdder& addRCDebugInfo);
  // Builds the persistent "SignInManagers": SignInManagersParent, then GoogleSignInManager.
  static void LoadSignInManagers();
};
