// The Google part's unlink and its static instance.
#include "core/Managers/GoogleSignInManager.h"

#include "engine/Process.h"

namespace Managers {
namespace {

// Keeps the link event and the live component in the state of the current run. Awake makes a
// component the instance, OnDestroy withdraws it, and an unlink goes through
// FirebaseSignInManager, whose result is raised on the event.
struct GoogleSignInState {
  engine::Event<bool> onGoogleLinkChanged;
  GoogleSignInManager* instance = nullptr;
};

GoogleSignInState& State() {
  return engine::Process::Current().State<GoogleSignInState>();
}

}  // namespace

engine::Event<bool>& GoogleSignInManager::OnGoogleLinkChanged() {
  return State().onGoogleLinkChanged;
}

GoogleSignInManager* GoogleSignInManager::Instance() {
  return State().instance;
}

void GoogleSignInManager::Awake() {
  State().instance = this;
}

void GoogleSignInManager::OnDestroy() {
  // A later component may have taken the place in Awake; destroying the older one must not clear
  // it.
  if (State().instance == this) {
    State().instance = nullptr;
  }
}

void GoogleSignInManager::UnlinkGoogleAccount(FirebaseSignInManager::FailAction onFail) {
  // The callback captures nothing, so it does not depend on this component still being alive.
  FirebaseSignInManager::Unlink(
      std::string(PROVIDERID), [](bool linked) { OnGoogleLinkChanged().Invoke(linked); }, std::move(onFail));
}

}  // namespace Managers
