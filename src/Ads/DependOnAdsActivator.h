// Shows screen parts only with ads (adsRemoved false) or only without them (true).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class DependOnAdsActivator final : public engine::Component {
 public:
  bool adsRemoved = false;
  std::vector<engine::Handle<engine::GameObject>> objects;

  // Each object is active exactly when the ads-removed flag equals adsRemoved.
  void ActivateIfNeeded();

 protected:
  void Start() override { ActivateIfNeeded(); }
};
