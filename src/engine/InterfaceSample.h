// The developers' sample screen of the interface ("interface-sample"): a game-like screen built from the
// real widgets, to look at (tamberlyn --scene interface-sample) and to screenshot.
#pragma once

namespace engine {

class InterfaceSample {
 public:
  static constexpr const char* kSceneName = "interface-sample";
  // Registers the scene for the run.
  static void Register();
};

}  // namespace engine
