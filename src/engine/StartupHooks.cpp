// The start-up hook groups and the program's start around the first scene.
#include "engine/StartupHooks.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace {

// Keeps hooks in one list per group and runs those lists around building the first scene. Register
// appends to the list indexed by the group's enum value; Run creates and activates the scene, then
// calls its builder between the last two groups. RunGroup catches what each hook throws, so one
// failure doesn't stop the rest, but the builder's call has no such guard.
void RunGroup(StartupGroup group) {
  // A copy, since a hook may register more hooks; those wait for the next run.
  const std::vector<detail::StartupHook> hooks = detail::Core().startupHooks[static_cast<std::size_t>(group)];
  for (const detail::StartupHook& hook : hooks) {
    try {
      hook.hook();
    } catch (const std::exception& e) {
      Log::Exception("start-up hook '" + hook.name + "' (" + hook.where.file + ":" +
                     std::to_string(hook.where.line) + ") failed: " + e.what());
    } catch (...) {
      Log::Exception("start-up hook '" + hook.name + "' failed with a non-standard exception");
    }
  }
}

}  // namespace

void StartupHooks::Register(StartupGroup group, std::string name, std::function<void()> hook,
                            SourceLocation where) {
  // Names aren't compared, so registering the same hook twice runs it twice.
  detail::Core().startupHooks[static_cast<std::size_t>(group)].push_back(
      detail::StartupHook{std::move(name), std::move(hook), where});
}

void StartupHooks::Run(std::string_view firstScene) {
  detail::ProcessCore& core = detail::Core();
  RunGroup(StartupGroup::BeforeSplashScreen);
  Scene& scene = core.world.AddScene(std::string(firstScene));
  core.world.SetActiveScene(scene);
  RunGroup(StartupGroup::BeforeSceneLoad);
  if (const auto* entry = core.scenes.Find(firstScene)) {
    // The builder runs from its own copy, independent of the registry entry should it register
    // scenes itself.
    const SceneManager::Builder builder = entry->builder;
    core.world.BuildScene(scene, builder);
  } else {
    Log::Error("the first scene '" + std::string(firstScene) +
               "' is not registered; register its builder with SceneManager::Register before start-up");
  }
  // Runs even when the scene wasn't registered.
  RunGroup(StartupGroup::AfterSceneLoad);
}

}  // namespace engine
