// Game object operations, forwarded to the run's world, which keeps the trees and their callbacks consistent.
#include "engine/GameObject.h"

#include "engine/detail/ProcessCore.h"

namespace engine {

// Passes tree changes, lookups by name and component attachment to the world held by the process
// core, and answers child queries directly from this object's own list. The constructor only
// stores the name; Create has the world make the object and place it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  return detail::Core().world.CreateObject(std::move(name), parent, false);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  return detail::Core().world.Find(nameOrPath);
}

void GameObject::SetActive(bool active) {
  detail::Core().world.SetActive(*this, active);
}

void GameObject::SetParent(GameObject* parent) {
  detail::Core().world.SetParent(*this, parent);
}

GameObject* GameObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Builds a snapshot of plain pointers, so the caller can reorder or reparent children while
// looping over it; ownership stays with this object.
std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) {
    children.push_back(child.get());
  }
  return children;
}

std::size_t GameObject::SiblingIndex() const {
  return detail::Core().world.SiblingIndex(*this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
  detail::Core().world.SetSiblingIndex(*this, index);
}

Scene* GameObject::GetScene() const {
  return detail::Core().world.SceneOf(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  detail::Core().world.AttachComponent(*this, std::move(component));
}

namespace detail {

// A free function, so the search templates in the header can reach the world without including the
// process core.
std::vector<Component*> AllComponents(bool includeInactive) {
  return Core().world.AllComponents(includeInactive);
}

}  // namespace detail
}  // namespace engine
