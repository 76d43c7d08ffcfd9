// Start-up hooks that build the persistent objects of the service layer before the first scene.
#include "core/PreloadSystem.h"

#include "core/FirebaseManagersParent.h"
#include "core/Managers/GoogleSignInManager.h"
#include "core/Managers/SignInManagersParent.h"
#include "engine/SceneManager.h"

// Builds the service layer's persistent objects by one pattern: create a named object, keep it
// across scene loads, then add its components. Components from other subsystems come in as
// callbacks. Each call creates new objects without looking for earlier ones.
void PreloadSystem::InitializeFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts) {
  InitializeMobileFirebaseManagersSet(parts);
}

void PreloadSystem::InitializeMobileFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts) {
  engine::GameObject& managers = engine::GameObject::Create(FirebaseManagersName);
  engine::DontDestroyOnLoad(managers);
  managers.AddComponent<FirebaseManagersParent>();
  // The adders run at once, in list order; an empty one throws std::bad_function_call.
  for (const FirebasePartAdder& add : parts) {
    add(managers);
  }
}

void PreloadSystem::InitializeDebugPanel(const std::function<void()>& registerOptions,
                                         const ComponentAdder& addGate,
                                         const ComponentAdder& addRCDebugInfo) {
  // Runs first, so the options are registered before either panel object exists.
  registerOptions();
  engine::GameObject& controller = engine::GameObject::Create(DebugPanelControllerName);
  engine::DontDestroyOnLoad(controller);
  addGate(controller);
  engine::GameObject& info = engine::GameObject::Create(RCDebugInfoName);
  engine::DontDestroyOnLoad(info);
  addRCDebugInfo(info);
}

void PreloadSystem::LoadSignInManagers() {
  engine::GameObject& managers = engine::GameObject::Create(SignInManagersName);
  engine::DontDestroyOnLoad(managers);
  // The parent can come before the part it starts, because it collects the parts at its first
  // frame, not when it is added.
  managers.AddComponent<Managers::SignInManagersParent>();
  managers.AddComponent<Managers::GoogleSignInManager>();
}
