// Internal: everything a run owns, in the order it must be torn down (last member first).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"
#include "engine/Templates.h"
#include "engine/detail/ActionQueue.h"
#include "engine/detail/NamedRegistry.h"
#include "engine/detail/ObjectRegistry.h"
#include "engine/detail/Scheduler.h"
#include "engine/detail/TimeState.h"
#include "engine/detail/World.h"

namespace engine::detail {

struct StartupHook {
  std::string name;
  std::function<void()> hook;
  SourceLocation where;
};

struct ApplicationState {
  bool quitRequested = false;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool paused = false;
  bool focused = true;
  Event<bool> focusChanged;
  Event<> quitting;
};

struct ProcessCore {
  ObjectRegistry registry;  // first in, last out: objects leave it while the world goes down
  TimeState time;
  std::shared_ptr<ActionQueue> queue = std::make_shared<ActionQueue>();
  Scheduler scheduler;
  World world;
  std::array<Event<>, 3> frameHooks;  // by FrameStage
  NamedRegistry<SceneManager::Builder> scenes{"Scene"};
  NamedRegistry<Templates::Builder> templates{"Template"};
  std::array<std::vector<StartupHook>, 3> startupHooks;  // by StartupGroup
  ApplicationState application;
  bool inFrame = false;
};

// The current run's parts (made on first use).
ProcessCore& Core();

}  // namespace engine::detail
