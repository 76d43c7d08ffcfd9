// A scene's identity and its list of roots.
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) {
    roots.push_back(root.get());
  }
  return roots;
}

}  // namespace engine
