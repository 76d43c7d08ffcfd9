// Scene registration and the queued loads and unloads that the end of the frame carries out.
#include "engine/SceneManager.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace {

// Forwards the static scene calls to the run's core, where a registry keeps the builders and the
// world keeps the scenes. Loads and unloads check the name at once and then only queue a request:
// the caller gets a task, and its completion source travels with the request. A refused name is
// logged and returned as a task already faulted with invalid_argument, so the refusal reaches the
// caller through the task and not as a throw from the call.
Task<void> Failed(const std::string& message) {
  Log::Error(message);
  return Task<void>::FromException(std::make_exception_ptr(std::invalid_argument(message)));
}

}  // namespace

bool SceneManager::Register(std::string name, Builder builder, SourceLocation where) {
  return detail::Core().scenes.Register(std::move(name), std::move(builder), where);
}

bool SceneManager::IsRegistered(std::string_view name) {
  return detail::Core().scenes.Find(name) != nullptr;
}

Task<void> SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    return Failed("LoadScene: scene '" + name +
                  "' is not registered; register its builder with SceneManager::Register");
  }
  TaskCompletionSource<void> done;
  // The task must be taken before the source is moved into the queue, since this function no
  // longer owns the source afterwards.
  Task<void> task = done.GetTask();
  detail::Core().world.QueueLoad(std::move(name), mode, std::move(done));
  return task;
}

Task<void> SceneManager::UnloadScene(std::string name) {
  // Only scenes loaded at this moment count, so a scene whose load is still queued in the same
  // frame is refused.
  if (GetSceneByName(name) == nullptr) {
    return Failed("UnloadScene: scene '" + name + "' is not loaded");
  }
  TaskCompletionSource<void> done;
  Task<void> task = done.GetTask();
  detail::Core().world.QueueUnload(std::move(name), std::move(done));
  return task;
}

Scene& SceneManager::ActiveScene() {
  return detail::Core().world.ActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
  detail::World& world = detail::Core().world;
  // The check comes before the change, so a refusal leaves the active scene as it was.
  if (!world.IsLoaded(scene)) {
    Log::Error("SetActiveScene: scene '" + scene.Name() + "' is not loaded");
    return false;
  }
  world.SetActiveScene(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* scene : LoadedScenes()) {
    if (scene->Name() == name) {
      return scene;
    }
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  return detail::Core().world.LoadedScenes();
}

Scene& SceneManager::PersistentScene() {
  return detail::Core().world.PersistentScene();
}

void DontDestroyOnLoad(GameObject& object) {
  detail::Core().world.MakePersistent(object);
}

}  // namespace engine
