// The Firebase part for analytics on the persistent "FirebaseManagers" object.
#pragma once

#include "core/FirebasePart.h"

class FirebaseAnalyticsManager : public FirebasePart {
 public:
  void Initialize(services::DependencyStatus status) override;
};
