// Keeps the debug panel's remote-configuration status current.
#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"

class RCDebugInfo : public engine::Component {
 public:
  void UpdateDisplayedText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription activation_;
};
