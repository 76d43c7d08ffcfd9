// The loading scene's templates: the loading screen of each edition (title, progress bar and its number, with
// the loading customizer on its root) and the host object that carries the server clock.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

class LoadingTemplates {
 public:
  static constexpr const char* LoadingKVX = "LoadingKVX";
  static constexpr const char* LoadingKVXC = "LoadingKVXC";
  static constexpr const char* HostTemplate = "Host";

  // Registers the three templates; once per run. `addHostParts` adds the host components of the subsystems
  // built after the service core.
  static void Register(std::function<void(engine::GameObject& host)> addHostParts = {});
};
