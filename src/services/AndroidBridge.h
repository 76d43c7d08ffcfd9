// Stand-in for the Android platform bridge: the battery level, a constant unless a test scripts it.
#pragma once

#include <functional>

namespace services {

class AndroidBridge {
 public:
  static constexpr float kDefaultBatteryLevel = 1.0F;

  // The battery's charge, 0 to 1.
  static float BatteryLevel();
  // Answers later reads from `level` for the rest of this run (tests); null returns to the constant.
  static void ScriptBatteryLevel(std::function<float()> level);
};

}  // namespace services
