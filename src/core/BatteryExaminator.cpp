// Watches the battery for a remote-configured time after its object starts and reports the charge used.
#include "core/BatteryExaminator.h"

#include <algorithm>

#include "core/RCManager.h"
#include "core/StartupDependents.h"
#include "services/AndroidBridge.h"

namespace {

// Schedules the report when the object starts and withdraws it if the battery level rises
// meanwhile. The name ties the delayed call to its cancellation, so both must use this constant.
constexpr const char* kComplete = "Complete";

}  // namespace

void BatteryExaminator::Start() {
  const int limit = RCManager::GetInt(RCManager::BATTERY_EXAMINATOR_LIMIT, 0);
  Invoke(kComplete, limit, [this] { Complete(); });
  _initBatteryLevel = services::AndroidBridge::BatteryLevel();
  _minBatteryLevel = _initBatteryLevel;
}

void BatteryExaminator::Update() {
  if (_canceled) {
    return;
  }
  const float level = services::AndroidBridge::BatteryLevel();
  _minBatteryLevel = std::min(_minBatteryLevel, level);
  // Measured from the lowest level, not the first: from 0.50 down to 0.47, a reading of 0.49
  // cancels although it is below the start.
  if (level - _minBatteryLevel >= Tolerance) {
    _canceled = true;
    CancelInvoke(kComplete);
  }
}

void BatteryExaminator::Complete() {
  StartupDependents::Current().LogBatteryStatus(_initBatteryLevel, services::AndroidBridge::BatteryLevel());
}
