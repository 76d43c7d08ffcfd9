// The Firebase part for remote configuration on the persistent "FirebaseManagers" object.
#pragma once

#include "core/FirebasePart.h"

class RCManager : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override;
};
