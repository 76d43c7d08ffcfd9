// The base of every Firebase service manager on the persistent "FirebaseManagers" object.
#pragma once

#include "engine/Component.h"
#include "services/FirebaseApp.h"

class FirebasePart : public engine::Component {
 public:
  // Called once per process by FirebaseManagersParent, on the main thread, after the dependency check ended.
  virtual void Initialize(services::DependencyStatus status) = 0;
};
