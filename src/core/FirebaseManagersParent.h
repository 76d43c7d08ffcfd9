// Runs the Firebase dependency check once per process, then initialises every Firebase part in component
// order.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/FirebaseApp.h"

class FirebaseManagersParent : public engine::Component {
 public:
  // Empty until the check has completed, then its result for the rest of the process.
  static std::optional<services::DependencyStatus> DependencyStatus();
  // Raised once, with the parent as sender, when the check returns Available.
  static engine::Event<FirebaseManagersParent&>& onFirebaseInitialized();

  // Initialises every Firebase part of this object, in component order, with the status Available.
  void Initialize();

 protected:
  void Start() override;
  virtual void OnFirebaseInitialized();

 private:
  void OnDependencyCheck(services::DependencyStatus status);
};
