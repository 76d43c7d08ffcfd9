#include "core/PreloadSystem.h"

#include "core/FirebaseManagersParent.h"
#include "engine/SceneManager.h"

void PreloadSystem::InitializeFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts) {
  InitializeMobileFirebaseManagersSet(parts);
}

void PreloadSystem::InitializeMobileFirebaseManagersSet(const std::vector<FirebasePartAdder>& parts) {
  engine::GameObject& managers = engine::GameObject::Create(FirebaseManagersName);
  engine::DontDestroyOnLoad(managers);
  managers.AddComponent<FirebaseManagersParent>();
  for (const FirebasePartAdder& add : parts) {
    add(managers);
  }
}
