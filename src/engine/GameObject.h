// A named node of a scene's object tree: active flag, parent and children, and components in order of adding.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Scene;

namespace detail {
class World;
// One address per component type, the key of GameObject's lookup answers.
template <class T>
inline constexpr char ComponentKey = 0;
// Makes the next Component constructed on this thread belong to `owner`.
class PendingOwner {
 public:
  explicit PendingOwner(GameObject* owner);
  ~PendingOwner();
  PendingOwner(const PendingOwner&) = delete;
  PendingOwner& operator=(const PendingOwner&) = delete;

 private:
  GameObject* previous_;
};
// Every component of active objects (or of all objects), in creation order; valid until the end of this
// frame.
std::vector<Component*> AllComponents(bool includeInactive);
}  // namespace detail

class GameObject final : public Object {
 public:
  // A new active object under `parent`, or a root object of the scene being built (of the active scene
  // outside a scene builder). Valid until destroyed; keep a Handle across frames.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // The first active object with this name, or a path of names from a root ("Canvas/Popups", "/Canvas" for a
  // root only); nullptr when none.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and all its ancestors (and not inside a template or scene that is still being built).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Calls Awake/OnEnable or OnDisable on the components of every object whose active state changes.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Moves this object (last among the new parent's children, or a root of its scene for nullptr). Refuses,
  // with an error, a parent inside its own subtree.
  void SetParent(GameObject* parent);
  std::size_t ChildCount() const { return children_.size(); }
  // The child at `index` in sibling order, or nullptr.
  GameObject* Child(std::size_t index) const;
  std::vector<GameObject*> Children() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // The scene this object belongs to (through its root); valid until that scene is unloaded.
  Scene* GetScene() const;

  // Adds a component made from `args`; Awake and OnEnable run before this returns when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    detail::PendingOwner pending(this);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // The first component of type T (or derived) in component order, or nullptr. The answer is kept per type
  // until a component is added or removed: hit tests, layout and the widgets ask it of every object in every
  // frame, and each miss would be a chain of dynamic casts.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(Found<T>().component);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
  }
  // The same into `results` (cleared first), which keeps its memory from call to call.
  template <class T>
  void GetComponents(std::vector<T*>& results) const {
    results.clear();
    const FoundComponent& found = Found<T>();
    if (found.component == nullptr) {
      return;
    }
    if (!found.more) {
      results.push_back(static_cast<T*>(found.component));
      return;
    }
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        results.push_back(match);
      }
    }
  }
  // This object first, then its descendants depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) {
      return nullptr;
    }
    if (T* found = GetComponent<T>()) {
      return found;
    }
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
      if (T* found = object->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }

 private:
  friend class detail::World;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
      return;
    }
    for (T* match : GetComponents<T>()) {
      found.push_back(match);
    }
    for (const auto& child : children_) {
      child->CollectInChildren(found, includeInactive);
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  int holds_ = 0;                 // > 0 while a template or scene builder is still making this root
  GameObject* parent_ = nullptr;  // the owner, which outlives its children
  Scene* scene_ = nullptr;        // set on roots only
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct FoundComponent {
    const void* key;
    void* component;  // the first T* found, or nullptr
    bool more;        // a second component is a T too
  };
  template <class T>
  const FoundComponent& Found() const {
    const void* key = &detail::ComponentKey<T>;
    for (const FoundComponent& found : found_) {
      if (found.key == key) {
        return found;
      }
    }
    FoundComponent found{key, nullptr, false};
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        if (found.component != nullptr) {
          found.more = true;
          break;
        }
        found.component = const_cast<void*>(static_cast<const void*>(match));
      }
    }
    return found_.emplace_back(found);
  }
  mutable std::vector<FoundComponent> found_;
};

// The first component of type T on an active object, in creation order, or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Component* component : detail::AllComponents(includeInactive)) {
    if (auto* found = dynamic_cast<T*>(component)) {
      return found;
    }
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (Component* component : detail::AllComponents(includeInactive)) {
    if (auto* match = dynamic_cast<T*>(component)) {
      found.push_back(match);
    }
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject().GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject().GetComponentInParent<T>();
}

}  // namespace engine
