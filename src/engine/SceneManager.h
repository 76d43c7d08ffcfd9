// Scene builders by name, single and additive loads, unloads, the active scene and DontDestroyOnLoad.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/SourceLocation.h"
#include "engine/Task.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // Creates the scene's objects; they are awoken together once it returns.
  using Builder = std::function<void(Scene& scene)>;

  // Registers a scene by unique name; a duplicate is refused with an error naming both registrations.
  static bool Register(std::string name, Builder builder, SourceLocation where = SourceLocation::Current());
  static bool IsRegistered(std::string_view name);

  // Loads at the end of this frame (after deferred destroys): Single first unloads every loaded scene but the
  // persistent one and makes the new scene active; Additive keeps them and the active scene. The task
  // completes then, or faults at once for an unknown name.
  static Task<void> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the first loaded scene of that name at the end of this frame, destroying its objects (OnDisable,
  // OnDestroy). Faults for a name not loaded or for the last loaded scene.
  static Task<void> UnloadScene(std::string name);

  // The scene that new objects go into; valid until it is unloaded. Made (empty, "Untitled") when none is
  // loaded.
  static Scene& ActiveScene();
  // False, with an error, for a scene that is not loaded.
  static bool SetActiveScene(Scene& scene);
  // The first loaded scene of that name, or nullptr; valid until it is unloaded.
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order, without the persistent one.
  static std::vector<Scene*> LoadedScenes();
  // The pseudo-scene of objects that survive scene loads.
  static Scene& PersistentScene();
};

// Moves a root object into the persistent scene, so that no scene load or unload destroys it; a child object
// is refused with a warning (mark its root).
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
