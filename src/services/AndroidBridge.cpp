#include "services/AndroidBridge.h"

#include <utility>

#include "engine/Process.h"

namespace services {
namespace {

struct AndroidBridgeState {
  std::function<float()> batteryLevel;
};

AndroidBridgeState& State() {
  return engine::Process::Current().State<AndroidBridgeState>();
}

}  // namespace

float AndroidBridge::BatteryLevel() {
  const AndroidBridgeState& state = State();
  return state.batteryLevel ? state.batteryLevel() : kDefaultBatteryLevel;
}

void AndroidBridge::ScriptBatteryLevel(std::function<float()> level) {
  State().batteryLevel = std::move(level);
}

}  // namespace services
