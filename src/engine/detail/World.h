// Internal: the object world of a run: scenes and their object trees, activation, the per-frame component
// passes, deferred destroys and scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/detail/ObjectRegistry.h"

namespace engine::detail {

class World {
 public:
  World();
  ~World();

  // `held`: stays inactive until Release (a template being built).
  GameObject& CreateObject(std::string name, GameObject* parent, bool held);
  void Release(GameObject& object);
  void AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
  void SetActive(GameObject& object, bool active);
  void SetParent(GameObject& object, GameObject* parent);
  void SetSiblingIndex(GameObject& object, std::size_t index);
  std::size_t SiblingIndex(const GameObject& object) const;
  void SetEnabled(Component& component, bool enabled);
  Scene* SceneOf(const GameObject& object) const;
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<Component*> AllComponents(bool includeInactive) const;

  void QueueDestroy(Object& object);
  void DestroyNow(GameObject& object);

  // The frame's component passes, in creation order.
  void StartAndUpdate();
  void LateUpdate();
  enum class Notice { Pause, Focus, Quit };
  // Sends the notice (with `value` for pause and focus) to every enabled component of an active object, in
  // creation order, logging exceptions.
  void Broadcast(Notice notice, bool value);
  // Deferred destroys, then the queued scene loads and unloads.
  void EndOfFrame();

  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene& PersistentScene() { return *persistent_; }
  std::vector<Scene*> LoadedScenes() const;
  bool IsLoaded(const Scene& scene) const;
  Scene& AddScene(std::string name);
  // Runs the builder with new roots going into `scene`, then awakes them together.
  void BuildScene(Scene& scene, const SceneManager::Builder& builder);
  void QueueLoad(std::string name, LoadSceneMode mode, TaskCompletionSource<void> done);
  void QueueUnload(std::string name, TaskCompletionSource<void> done);
  void MakePersistent(GameObject& object);

  // Destroys every object of every scene with its callbacks (process reset).
  void Clear();

 private:
  struct SceneOperation {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    TaskCompletionSource<void> done;
  };

  void RefreshActivation(GameObject& object);
  void Enable(Component& component);
  void Disable(Component& component);
  void DestroyNow(Component& component);
  void CallOnDestroy(GameObject& object);
  void Unregister(GameObject& object);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  std::vector<std::unique_ptr<GameObject>>& SiblingsOf(const GameObject& object) const;
  void DestroyPending();
  void RunSceneOperations();
  void Unload(Scene& scene);
  bool HasObjects() const;
  Component* ComponentAt(std::size_t i) const {
    return ObjectRegistry::Removals() == sweptRemovals_ ? componentPointers_[i] : components_[i].Get();
  }

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Scene*> building_;
  std::vector<std::vector<Handle<GameObject>>> buildRoots_;
  std::vector<Handle<Component>> components_;
  // The same components as plain pointers, which stand for the handles while no object has been removed
  // since the list was last swept of the destroyed ones.
  std::vector<Component*> componentPointers_;
  std::uint64_t sweptRemovals_ = 0;
  std::vector<ObjectId> destroyQueue_;
  std::vector<SceneOperation> sceneOperations_;
};

}  // namespace engine::detail
