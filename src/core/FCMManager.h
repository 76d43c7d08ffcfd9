// The Firebase part for push messaging on the persistent "FirebaseManagers" object.
#pragma once

#include "core/FirebasePart.h"

class FCMManager : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override;
};
