// The root component of the host template: makes the host object persistent, once per process.
#pragma once

#include "engine/Component.h"

class HostManager : public engine::Component {
 public:
  // True once a host object exists in this run.
  static bool Initialized();

 protected:
  void Awake() override;
};
