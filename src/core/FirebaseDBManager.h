// The Firebase part for the realtime database on the persistent "FirebaseManagers" object.
#pragma once

#include "core/FirebasePart.h"

class FirebaseDBManager : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override;
};
