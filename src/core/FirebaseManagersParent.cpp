// Runs the Firebase dependency check once per process.
#include "core/FirebaseManagersParent.h"

#include <string>

#include "core/Console.h"
#include "core/Crashlytics.h"
#include "core/FirebaseCrashlytics.h"
#include "core/FirebasePart.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"

namespace {

// Starts the Firebase parts after the dependency check. Start runs the check, or skips it when an
// earlier parent has already stored a result in the process-wide state. A result of Available
// first opens crash reporting and raises the event; the parts are then initialised whatever the
// result was.
struct FirebaseManagersStatics {
  // An empty value means that no check has completed, which is what Start tests.
  std::optional<services::DependencyStatus> dependencyStatus;
  engine::Event<FirebaseManagersParent&> onFirebaseInitialized;
};

FirebaseManagersStatics& Statics() {
  return engine::Process::Current().State<FirebaseManagersStatics>();
}

}  // namespace

std::optional<services::DependencyStatus> FirebaseManagersParent::DependencyStatus() {
  return Statics().dependencyStatus;
}

engine::Event<FirebaseManagersParent&>& FirebaseManagersParent::onFirebaseInitialized() {
  return Statics().onFirebaseInitialized;
}

void FirebaseManagersParent::Start() {
  if (Statics().dependencyStatus) {
    Initialize();
    return;
  }
  // The parent may be destroyed before the check ends. The result is then not stored, and the next
  // parent to start runs the check again.
  engine::Handle<FirebaseManagersParent> self(this);
  services::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const engine::Task<services::DependencyStatus>& task) {
        if (FirebaseManagersParent* parent = self.Get()) {
          parent->OnDependencyCheck(task.Result());
        }
      });
}

void FirebaseManagersParent::OnDependencyCheck(services::DependencyStatus status) {
  Statics().dependencyStatus = status;
  if (status == services::DependencyStatus::Available) {
    // Set before the event and the parts run, so that reports they make need not wait for this
    // flag.
    FirebaseCrashlytics::SetReady(true);
    OnFirebaseInitialized();
    Initialize();
    return;
  }
  Initialize();
  Debugging::Console::LogError("Could not resolve all Firebase dependencies: " +
                               std::string(services::DependencyStatusName(status)));
}

// The event is raised before any part is initialised by this check, so subscribers cannot count on
// the parts being set up.
void FirebaseManagersParent::OnFirebaseInitialized() {
  if (!onFirebaseInitialized().HasSubscribers()) {
    Debugging::Console::Log("FirebaseManagersParent. onFirebaseInitialized is null");
    return;
  }
  Debugging::Console::Log("FirebaseManagersParent. Firebase initialized");
  onFirebaseInitialized().Invoke(*this);
}

void FirebaseManagersParent::Initialize() {
  for (FirebasePart* part : GetComponents<FirebasePart>()) {
    // One part failing must not leave the parts after it (remote configuration among them) uninitialised.
    try {
      part->Initialize(services::DependencyStatus::Available);
    } catch (const std::exception& e) {
      Debugging::Console::LogException(e);
      Debugging::Crashlytics::LogException(e);
    }
  }
}
