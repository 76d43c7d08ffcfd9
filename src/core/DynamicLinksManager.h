// The Firebase part for dynamic links on the persistent "FirebaseManagers" object.
#pragma once

#include "core/FirebasePart.h"

class DynamicLinksManager : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override;
};
