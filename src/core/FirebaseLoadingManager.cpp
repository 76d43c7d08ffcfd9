// The instance of the loading flag holder.
#include "core/FirebaseLoadingManager.h"

#include "engine/Handle.h"
#include "engine/Process.h"

namespace {

// Keeps the component that woke last as the instance, through a handle, so no OnDestroy is needed
// to clear it once that component is destroyed.
struct FirebaseLoadingManagerStatics {
  engine::Handle<FirebaseLoadingManager> instance;
};

FirebaseLoadingManagerStatics& Statics() {
  return engine::Process::Current().State<FirebaseLoadingManagerStatics>();
}

}  // namespace

FirebaseLoadingManager* FirebaseLoadingManager::Instance() {
  return Statics().instance.Get();
}

void FirebaseLoadingManager::Awake() {
  Statics().instance = this;
}
