// Building a service's start-up template in two configuration steps around its components' wake-up.
#include "core/QV/SDKInitializer.h"

#include <string>

#include "core/Console.h"
#include "core/QV/SDKDebugPages.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace QV {
namespace {

// Builds a service template under an inactive holder, configures it, lets it wake by detaching it,
// and configures it again. The handle and the flag live in the process state, so they belong to
// the running process.
struct SDKInitializerStatics {
  engine::Handle<engine::GameObject> sdkObject;
  bool initialized = false;
};

SDKInitializerStatics& Statics() {
  return engine::Process::Current().State<SDKInitializerStatics>();
}

}  // namespace

void SDKInitializer::InitializeObject(std::string_view loadableObjectName) {
  const std::string name(loadableObjectName);
  if (!engine::Templates::Contains(name)) {
    Debugging::Console::LogError("SDKInitializer: there is no template \"" + name + "\"");
    return;
  }
  // Built under an inactive holder, so that nothing of the template wakes before the settings are made.
  engine::GameObject& holder = engine::GameObject::Create("SDKInitializer holder");
  // Must come before Instantiate, or the template's components would wake unconfigured.
  holder.SetActive(false);
  engine::GameObject* instance = engine::Templates::Instantiate(name, &holder);
  SDKInitializer* initializer = instance != nullptr ? instance->GetComponent<SDKInitializer>() : nullptr;
  if (initializer == nullptr) {
    engine::Destroy(holder);
    Debugging::Console::LogError("SDKInitializer: the template \"" + name +
                                 "\" has no SDKInitializer on its root");
    return;
  }
  initializer->SetSettingsBeforeAwake();
  // Leaving the inactive holder lets the components wake. It also has to precede the holder's
  // destruction, which would take a child with it.
  instance->SetParent(nullptr);
  engine::Destroy(holder);
  engine::DontDestroyOnLoad(*instance);
  Statics().sdkObject = instance;
  // Wake-up code has run since the first lookup, so the component is fetched again and may be
  // gone.
  if (SDKInitializer* awake = instance->GetComponent<SDKInitializer>()) {
    awake->SetSettingsAfterAwake();
  }
  // Set last, so code running in either settings step of a first build still reads false.
  Statics().initialized = true;
}

void SDKInitializer::AutoMenuRegister(std::string_view loadableObjectName, std::string_view sdkName) {
  SDKDebugPages::Current().AddDebugWindow(loadableObjectName, sdkName);
}

engine::GameObject* SDKInitializer::SDKObject() {
  return Statics().sdkObject.Get();
}

bool SDKInitializer::Initialized() {
  return Statics().initialized;
}

}  // namespace QV
