// Watches the battery for a remote-configured time after its object starts and reports the charge used,
// unless the device is charged meanwhile.
#pragma once

#include "engine/Component.h"

class BatteryExaminator : public engine::Component {
 public:
  // The rise over the lowest level seen that counts as charging.
  static constexpr float Tolerance = 0.01F;

  // Sends the battery report with the starting and the current level.
  void Complete();
  bool Canceled() const { return _canceled; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float _initBatteryLevel = 0;
  float _minBatteryLevel = 0;
  bool _canceled = false;
};
