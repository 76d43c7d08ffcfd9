// The start-up hook groups the program runs around loading its first scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/SourceLocation.h"

namespace engine {

enum class StartupGroup { BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

class StartupHooks {
 public:
  // Registered explicitly by the program's wiring; hooks of a group run in order of registration. The name
  // and place show in the log line of a hook that throws.
  static void Register(StartupGroup group, std::string name, std::function<void()> hook,
                       SourceLocation where = SourceLocation::Current());
  // The program's start: BeforeSplashScreen hooks, BeforeSceneLoad hooks (whose objects go into the first
  // scene, which is already active but still empty), the first scene's builder, AfterSceneLoad hooks. A
  // hook's exception is logged and the next hook runs. An unregistered first scene is an error and stays
  // empty.
  static void Run(std::string_view firstScene);
};

}  // namespace engine
