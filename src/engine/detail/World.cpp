// Internal: object trees, activation callbacks, component passes, deferred destroys and scene operations.
#include "engine/detail/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/detail/Guard.h"
#include "engine/detail/ProcessCore.h"
#include "engine/detail/TreeVersion.h"

namespace engine::detail {
namespace {

// Takes a snapshot for loops that run callbacks: those may add, move or destroy items, which would
// invalidate iterators into `items`, while a handle to a destroyed item gives null.
template <class T>
std::vector<Handle<T>> HandlesOf(const std::vector<std::unique_ptr<T>>& items) {
  std::vector<Handle<T>> handles;
  handles.reserve(items.size());
  for (const auto& item : items) {
    handles.emplace_back(item.get());
  }
  return handles;
}

// Splits at each slash: "a/b" gives "a" and "b", "a//b" has an empty part in between, and a
// trailing slash adds none. The parts are views into `path`, whose characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) {
      break;
    }
    path.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

// The persistent scene is kept apart from `scenes_`, so LoadedScenes leaves it out; Find and Clear
// add it themselves.
World::World() : persistent_(new Scene("DontDestroyOnLoad")) {}

World::~World() = default;

// Makes an object under `parent`, or as a root of the scene being built or else of the active
// scene. With `held` it stays inactive until the caller calls Release, so components can be added
// before any Awake runs.
GameObject& World::CreateObject(std::string name, GameObject* parent, bool held) {
  ++treeVersion;
  std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
  GameObject& object = *created;
  if (held) {
    ++object.holds_;
  }
  if (parent != nullptr) {
    object.parent_ = parent;
    parent->children_.push_back(std::move(created));
  } else {
    // Builds can nest; the innermost scene gets the root.
    Scene& scene = building_.empty() ? ActiveScene() : *building_.back();
    object.scene_ = &scene;
    scene.roots_.push_back(std::move(created));
    if (!building_.empty()) {
      // Keeps the root, and with it its children, inactive until the builder has finished;
      // BuildScene gives this hold back. A root that is also `held` has two holds and needs both
      // releases.
      ++object.holds_;
      buildRoots_.back().emplace_back(&object);
    }
  }
  RefreshActivation(object);
  return object;
}

void World::Release(GameObject& object) {
  // Must match an earlier hold: the object can become active when the count is back at exactly 0.
  --object.holds_;
  RefreshActivation(object);
}

void World::AttachComponent(GameObject& owner, std::unique_ptr<Component> component) {
  ++treeVersion;
  Component& added = *component;
  owner.components_.push_back(std::move(component));
  // `found_` is emptied wherever the component list changes, here and in DestroyNow, so nothing in
  // it refers to an outdated list.
  owner.found_.clear();
  // The two lists run in parallel: the same index means the same component in both, and EndOfFrame
  // compacts them together.
  components_.emplace_back(&added);
  componentPointers_.push_back(&added);
  // In an active object the component wakes at once; otherwise RefreshActivation wakes it when the
  // object first becomes active.
  if (owner.activeInHierarchy_) {
    added.awoken_ = true;
    CallLogged([&] { added.Awake(); });
    Enable(added);
  }
}

void World::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) {
    return;
  }
  object.activeSelf_ = active;
  RefreshActivation(object);
}

void World::SetParent(GameObject& object, GameObject* parent) {
  if (parent == object.parent_) {
    return;
  }
  // Starts at `parent` itself, so making an object its own parent is refused too. A cycle would
  // cut the subtree off from its scene, with its objects owning each other.
  for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor == &object) {
      Log::Error("SetParent would put '" + object.Name() +
                 "' inside its own subtree; the parent is unchanged");
      return;
    }
  }
  // A child added now would be destroyed together with the parent.
  if (parent != nullptr && parent->IsDestroying()) {
    Log::Error("SetParent called while the parent '" + parent->Name() +
               "' is being destroyed; do it from the next frame (Invoke) instead");
    return;
  }
  ++treeVersion;
  // Read before the links change: a child has no scene of its own, so the way to it leads through
  // the old parents. An object that becomes a root stays in that scene.
  Scene* scene = SceneOf(object);
  std::unique_ptr<GameObject> moved = Detach(object);
  if (parent != nullptr) {
    object.parent_ = parent;
    object.scene_ = nullptr;
    parent->children_.push_back(std::move(moved));
  } else {
    object.parent_ = nullptr;
    object.scene_ = scene;
    scene->roots_.push_back(std::move(moved));
  }
  // The new parent may be active where the old one was not, or the other way round.
  RefreshActivation(object);
}

void World::SetSiblingIndex(GameObject& object, std::size_t index) {
  ++treeVersion;
  auto& siblings = SiblingsOf(object);
  const auto from = static_cast<std::ptrdiff_t>(SiblingIndex(object));
  // An index past the end means the last place. The list holds at least `object`, so the
  // subtraction cannot wrap around.
  const auto to = static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
  if (from < to) {
    // Shifts the siblings in between by one place and keeps their order: in A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  } else if (to < from) {
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  }
}

std::size_t World::SiblingIndex(const GameObject& object) const {
  const auto& siblings = SiblingsOf(object);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &object) {
      return i;
    }
  }
  return 0;
}

void World::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) {
    return;
  }
  // Set first because Enable tests it. In an inactive object nothing but this flag changes, and
  // the next activation acts on it.
  component.enabled_ = enabled;
  if (enabled) {
    Enable(component);
  } else {
    Disable(component);
  }
}

Scene* World::SceneOf(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->parent_ != nullptr) {
    root = root->parent_;
  }
  return root->scene_;
}

// Searches depth first through active objects, the loaded scenes in order and then the persistent
// one, and returns the first match. "B/C" finds a C directly under a B at any depth; "/B/C"
// requires that B is a root.
GameObject* World::Find(std::string_view nameOrPath) const {
  const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  const std::vector<std::string_view> parts = SplitPath(fromRoot ? nameOrPath.substr(1) : nameOrPath);
  // Both "" and "/" end up here and find nothing.
  if (parts.empty()) {
    return nullptr;
  }
  auto matches = [&](const GameObject& object) {
    const GameObject* at = &object;
    // Compares from the last part upwards, climbing one parent per part.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
      if (at == nullptr || at->Name() != *part) {
        return false;
      }
      at = at->parent_;
    }
    // After the last part `at` is the parent of the topmost match; null means that one was a root.
    return !fromRoot || at == nullptr;
  };
  std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
    if (!object.activeInHierarchy_) {
      return nullptr;
    }
    if (matches(object)) {
      return &object;
    }
    for (const auto& child : object.children_) {
      if (GameObject* found = search(*child)) {
        return found;
      }
    }
    return nullptr;
  };
  std::vector<Scene*> scenes = LoadedScenes();
  scenes.push_back(persistent_.get());
  for (Scene* scene : scenes) {
    for (const auto& root : scene->roots_) {
      if (GameObject* found = search(*root)) {
        return found;
      }
    }
  }
  return nullptr;
}

std::vector<Component*> World::AllComponents(bool includeInactive) const {
  std::vector<Component*> found;
  for (const Handle<Component>& handle : components_) {
    // Entries of destroyed components stay in the list until EndOfFrame sweeps it, so each may
    // give null.
    Component* component = handle.Get();
    if (component != nullptr && (includeInactive || component->gameObject().activeInHierarchy_)) {
      found.push_back(component);
    }
  }
  return found;
}

void World::QueueDestroy(Object& object) {
  if (object.destroying_) {
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // Marks the whole subtree at once, so that IsDestroying holds for children too, though just
    // the top object is queued.
    std::function<void(GameObject&)> mark = [&](GameObject& target) {
      target.destroying_ = true;
      for (const auto& component : target.components_) {
        component->destroying_ = true;
      }
      for (const auto& child : target.children_) {
        mark(*child);
      }
    };
    mark(*gameObject);
  } else {
    object.destroying_ = true;
  }
  // Queued by id, not by pointer, because the object may already have gone down with a parent when
  // its turn comes.
  destroyQueue_.push_back(object.Id());
}

void World::DestroyNow(GameObject& object) {
  Handle<GameObject> handle(object);
  object.destroying_ = true;
  // The extra hold makes the subtree inactive, so OnDisable runs throughout it before the first
  // OnDestroy, and no SetActive from a callback can wake it again.
  ++object.holds_;
  RefreshActivation(object);
  if (handle) {
    CallOnDestroy(object);
  }
  // A callback may have destroyed the object already; then there is nothing left to detach.
  if (!handle) {
    return;
  }
  // `removed` owns the subtree until the function returns, so Unregister still walks living
  // objects.
  std::unique_ptr<GameObject> removed = Detach(object);
  Unregister(*removed);
}

void World::StartAndUpdate() {
  // Fixed for both loops, so components added by a callback wait for the next frame. Indexes stay
  // valid meanwhile because destroying leaves gaps that EndOfFrame closes.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = ComponentAt(i);
    if (component != nullptr && component->live_ && !component->started_) {
      // Set before the call, so Start runs once. All Starts of this pass come before the first
      // Update.
      component->started_ = true;
      CallLogged([&] { component->Start(); });
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = ComponentAt(i);
    // A component that became live after the first loop had passed it has not started yet; it gets
    // its Start in the next pass, before any Update.
    if (component != nullptr && component->live_ && component->started_) {
      CallLogged([&] { component->Update(); });
    }
  }
}

void World::LateUpdate() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = ComponentAt(i);
    // Skips components that became live since StartAndUpdate and still wait for their Start.
    if (component != nullptr && component->live_ && component->started_) {
      CallLogged([&] { component->LateUpdate(); });
    }
  }
}

void World::Broadcast(Notice notice, bool value) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = ComponentAt(i);
    // Being live is enough here: a component hears notices even before its Start.
    if (component == nullptr || !component->live_) {
      continue;
    }
    CallLogged([&] {
      switch (notice) {
        case Notice::Pause:
          component->OnApplicationPause(value);
          break;
        case Notice::Focus:
          component->OnApplicationFocus(value);
          break;
        case Notice::Quit:
          component->OnApplicationQuit();
          break;
      }
    });
  }
}

void World::EndOfFrame() {
  // Destroys queued while the scene operations below run are left for the next call.
  DestroyPending();
  RunSceneOperations();
  // With no removal since the last sweep there can be no gaps, so most of the work is skipped.
  if (ObjectRegistry::Removals() == sweptRemovals_) {
    return;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (Component* component = components_[i].Get()) {
      // Moves the survivors forward in order, so components keep being called in the order they
      // were added: A, gone, C becomes A, C with `kept` at 2.
      components_[kept] = components_[i];
      componentPointers_[kept++] = component;
    }
  }
  components_.resize(kept);
  componentPointers_.resize(kept);
  sweptRemovals_ = ObjectRegistry::Removals();
}

Scene& World::ActiveScene() {
  if (active_ == nullptr) {
    // Picks the first scene, or makes one when there is none, so callers get a scene in every
    // case.
    active_ = scenes_.empty() ? &AddScene("Untitled") : scenes_.front().get();
  }
  return *active_;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) {
    if (scene->loaded_) {
      loaded.push_back(scene.get());
    }
  }
  return loaded;
}

bool World::IsLoaded(const Scene& scene) const {
  // The address is compared before `loaded_` is read, so a scene that has already been freed is
  // not touched.
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [&](const auto& loaded) { return loaded.get() == &scene && scene.loaded_; });
}

Scene& World::AddScene(std::string name) {
  // Held by pointer, so references to scenes stay valid when the list grows.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
  return *scenes_.back();
}

// Runs the builder with its new roots held, then releases them in the order they were made, so
// their Awake calls find the scene complete.
void World::BuildScene(Scene& scene, const SceneManager::Builder& builder) {
  building_.push_back(&scene);
  buildRoots_.emplace_back();
  CallLogged([&] { builder(scene); });
  // Popped before the releases, so a root made by an Awake no longer joins this build, where
  // nothing would give its hold back.
  building_.pop_back();
  std::vector<Handle<GameObject>> roots = std::move(buildRoots_.back());
  buildRoots_.pop_back();
  for (const Handle<GameObject>& root : roots) {
    if (GameObject* object = root.Get()) {
      Release(*object);
    }
  }
}

void World::QueueLoad(std::string name, LoadSceneMode mode, TaskCompletionSource<void> done) {
  // Only recorded here; RunSceneOperations does the work at the end of the frame and completes
  // `done`.
  sceneOperations_.push_back(SceneOperation{true, std::move(name), mode, std::move(done)});
}

void World::QueueUnload(std::string name, TaskCompletionSource<void> done) {
  // The mode is a filler, as it is read for loads only.
  sceneOperations_.push_back(
      SceneOperation{false, std::move(name), LoadSceneMode::Additive, std::move(done)});
}

void World::MakePersistent(GameObject& object) {
  if (object.parent_ != nullptr) {
    Log::Warning("DontDestroyOnLoad works on root objects only; '" + object.Name() +
                 "' has a parent, so mark its root instead");
    return;
  }
  if (object.scene_ == persistent_.get()) {
    return;
  }
  // Moves between root lists only; activation does not depend on the scene, so no callbacks run.
  std::unique_ptr<GameObject> moved = Detach(object);
  object.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(moved));
}

void World::Clear() {
  // Callbacks may make objects while others go down; a few rounds reach an empty world.
  for (int round = 0; round < 8 && HasObjects(); ++round) {
    std::vector<Scene*> scenes = LoadedScenes();
    scenes.push_back(persistent_.get());
    for (Scene* scene : scenes) {
      for (const Handle<GameObject>& root : HandlesOf(scene->roots_)) {
        if (GameObject* object = root.Get()) {
          DestroyNow(*object);
        }
      }
    }
    DestroyPending();
  }
  sceneOperations_.clear();
  destroyQueue_.clear();
  components_.clear();
  componentPointers_.clear();
  active_ = nullptr;
  // Whatever the rounds above left is unregistered and freed without callbacks.
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->roots_) {
      Unregister(*root);
    }
  }
  scenes_.clear();
  for (const auto& root : persistent_->roots_) {
    Unregister(*root);
  }
  persistent_->roots_.clear();
}

// Works out afresh whether the object is active: its own flag is set, nothing holds it and its
// parent is active. On a change it runs the components' callbacks and then does the same for the
// children; without one, the children cannot be affected either and are left alone.
void World::RefreshActivation(GameObject& object) {
  const bool active = object.activeSelf_ && object.holds_ == 0 &&
                      (object.parent_ == nullptr || object.parent_->activeInHierarchy_);
  if (active == object.activeInHierarchy_) {
    return;
  }
  // Set before the callbacks, since Enable and the children's own check read it.
  object.activeInHierarchy_ = active;
  ++treeVersion;
  for (const Handle<Component>& handle : HandlesOf(object.components_)) {
    Component* component = handle.Get();
    // A callback may have switched the object back; that nested call has then dealt with the
    // components, and going on would undo its work.
    if (component == nullptr || object.activeInHierarchy_ != active) {
      continue;
    }
    if (active) {
      if (!component->awoken_) {
        component->awoken_ = true;
        CallLogged([&] { component->Awake(); });
      }
      // Awake may have destroyed the component.
      if (handle) {
        Enable(*component);
      }
    } else {
      Disable(*component);
    }
  }
  for (const Handle<GameObject>& child : HandlesOf(object.children_)) {
    if (GameObject* childObject = child.Get()) {
      RefreshActivation(*childObject);
    }
  }
}

void World::Enable(Component& component) {
  // May be called at any time: it acts only when the component is not live yet, is enabled and
  // sits in an active object.
  if (component.live_ || !component.enabled_ || !component.gameObject().activeInHierarchy_) {
    return;
  }
  component.live_ = true;
  ++treeVersion;
  CallLogged([&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
  if (!component.live_) {
    return;
  }
  // Cleared first, so a callback that disables the component again finds nothing to do and
  // OnDisable is not repeated.
  component.live_ = false;
  ++treeVersion;
  Core().scheduler.StopOwner(component.Id());
  CallLogged([&] { component.OnDisable(); });
}

void World::DestroyNow(Component& component) {
  Handle<Component> handle(component);
  component.destroying_ = true;
  Disable(component);
  // A component whose object was never active had no Awake and so gets no OnDestroy.
  if (handle && component.awoken_) {
    CallLogged([&] { component.OnDestroy(); });
  }
  if (!handle) {
    return;
  }
  Core().scheduler.StopOwner(component.Id());
  // Looked up after the callbacks, as they may have added or removed components.
  auto& owned = component.gameObject().components_;
  auto it =
      std::find_if(owned.begin(), owned.end(), [&](const auto& item) { return item.get() == &component; });
  // Keeps the component alive past the erase; the lines below still use it.
  std::unique_ptr<Component> removed = std::move(*it);
  owned.erase(it);
  component.gameObject().found_.clear();
  ++treeVersion;
  Core().registry.Remove(removed->Id());
}

// Runs OnDestroy from the top down, an object's components before its children, while the whole
// subtree still exists.
void World::CallOnDestroy(GameObject& object) {
  Handle<GameObject> handle(object);
  for (const Handle<Component>& component : HandlesOf(object.components_)) {
    Component* target = component.Get();
    if (target != nullptr && target->awoken_) {
      CallLogged([&] { target->OnDestroy(); });
    }
    if (target != nullptr) {
      Core().scheduler.StopOwner(target->Id());
    }
  }
  for (const Handle<GameObject>& child : HandlesOf(object.children_)) {
    if (GameObject* childObject = child.Get()) {
      CallOnDestroy(*childObject);
    }
  }
}

// Takes the ids of the whole subtree out of the registry without callbacks. It must run while the
// objects still exist.
void World::Unregister(GameObject& object) {
  ObjectRegistry& registry = Core().registry;
  registry.Remove(object.Id());
  for (const auto& component : object.components_) {
    registry.Remove(component->Id());
  }
  for (const auto& child : object.children_) {
    Unregister(*child);
  }
}

// Hands over ownership but leaves `parent_` and `scene_` as they were: the caller must set them or
// let the object go. The object has to be in its sibling list.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  ++treeVersion;
  auto& siblings = SiblingsOf(object);
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](const auto& item) { return item.get() == &object; });
  std::unique_ptr<GameObject> detached = std::move(*it);
  siblings.erase(it);
  return detached;
}

std::vector<std::unique_ptr<GameObject>>& World::SiblingsOf(const GameObject& object) const {
  // Relies on a root having its scene set.
  return object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
}

void World::DestroyPending() {
  // OnDisable and OnDestroy may queue further destroys. Taking the queue out keeps the inner loop
  // on a fixed list, and the outer loop repeats until no more come.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> queue = std::exchange(destroyQueue_, {});
    for (ObjectId id : queue) {
      Object* object = Core().registry.Find(id);
      if (object == nullptr) {
        continue;
      }
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*gameObject);
      } else {
        DestroyNow(*static_cast<Component*>(object));
      }
    }
  }
}

void World::RunSceneOperations() {
  // Operations queued by a builder or callback land in the emptied list and wait for the next
  // EndOfFrame.
  std::vector<SceneOperation> operations = std::exchange(sceneOperations_, {});
  for (SceneOperation& operation : operations) {
    if (operation.load) {
      const auto* entry = Core().scenes.Find(operation.name);
      if (entry == nullptr) {
        operation.done.TrySetException(std::make_exception_ptr(
            std::invalid_argument("scene '" + operation.name + "' is not registered")));
        continue;
      }
      // Taken before the new scene is added, so a single load does not unload that one too.
      std::vector<Scene*> previous = LoadedScenes();
      Scene& scene = AddScene(operation.name);
      if (operation.mode == LoadSceneMode::Single) {
        Core().time.sceneLoadGameTime = Core().time.gameTime;
        // Made active before the old scenes go, so roots their callbacks make land in the new
        // scene.
        active_ = &scene;
        for (Scene* old : previous) {
          Unload(*old);
        }
      }
      BuildScene(scene, entry->builder);
      operation.done.TrySetResult();
    } else {
      Scene* scene = SceneManager::GetSceneByName(operation.name);
      // One scene must stay loaded, so the last one is refused and the task fails.
      if (scene == nullptr || LoadedScenes().size() < 2) {
        const std::string reason =
            scene == nullptr ? "is not loaded" : "is the last loaded scene; load another first";
        Log::Error("UnloadScene: scene '" + operation.name + "' " + reason);
        operation.done.TrySetException(
            std::make_exception_ptr(std::invalid_argument("scene '" + operation.name + "' " + reason)));
        continue;
      }
      Unload(*scene);
      operation.done.TrySetResult();
    }
  }
}

void World::Unload(Scene& scene) {
  // Cleared first, so LoadedScenes leaves this scene out when the next active one is chosen.
  scene.loaded_ = false;
  if (active_ == &scene) {
    std::vector<Scene*> loaded = LoadedScenes();
    active_ = loaded.empty() ? nullptr : loaded.front();
  }
  for (const Handle<GameObject>& root : HandlesOf(scene.roots_)) {
    if (GameObject* object = root.Get()) {
      DestroyNow(*object);
    }
  }
  // Objects made in the scene by its own OnDestroy callbacks go down with it, without callbacks.
  for (const auto& root : scene.roots_) {
    Unregister(*root);
  }
  std::erase_if(scenes_, [&](const auto& item) { return item.get() == &scene; });
}

bool World::HasObjects() const {
  // Looking at roots is enough, since every child hangs below one.
  if (!persistent_->roots_.empty()) {
    return true;
  }
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [](const auto& scene) { return !scene->roots_.empty(); });
}

}  // namespace engine::detail
