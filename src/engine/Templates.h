// Object templates (prefabs): C++ builder functions registered by unique name and instantiated on demand.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SourceLocation.h"

namespace engine {

class GameObject;

struct TemplateInfo {
  std::string name;
  SourceLocation where;
};

class Templates {
 public:
  // Fills the new root object (named after the template) with components and children; the engine awakes the
  // whole tree together after it returns.
  using Builder = std::function<void(GameObject& root)>;

  // False, with an error naming both registrations, when the name is taken; the first registration stays.
  static bool Register(std::string name, Builder builder, SourceLocation where = SourceLocation::Current());
  static bool Contains(std::string_view name);
  // Every registration in order, for a test that builds them all.
  static std::vector<TemplateInfo> List();

  // A new instance under `parent` (a root of the active scene for nullptr), valid until destroyed; nullptr,
  // with an error, for an unknown name. A builder's exception destroys the partial instance and reaches the
  // caller.
  static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
};

}  // namespace engine
