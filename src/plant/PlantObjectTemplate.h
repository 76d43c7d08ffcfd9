// An object template (engine::Templates) as a table cell loads it: a reference to a registered name.
#pragma once

#include <string>
#include <utility>

namespace engine {
class GameObject;
}

namespace plant {

class PlantObjectTemplate {
 public:
  explicit PlantObjectTemplate(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // A new instance under `parent`, as engine::Templates::Instantiate makes it.
  engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;

 private:
  std::string name_;
};

}  // namespace plant
