// Template registration and instantiation with the whole new tree awoken together.
#include "engine/Templates.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine {

bool Templates::Register(std::string name, Builder builder, SourceLocation where) {
  return detail::Core().templates.Register(std::move(name), std::move(builder), where);
}

bool Templates::Contains(std::string_view name) {
  return detail::Core().templates.Find(name) != nullptr;
}

// Each entry's name and place are copied out and its builder is left behind, so the list stays
// usable when more templates are registered later.
std::vector<TemplateInfo> Templates::List() {
  std::vector<TemplateInfo> list;
  for (const auto& entry : detail::Core().templates.Entries()) {
    list.push_back(TemplateInfo{entry.name, entry.where});
  }
  return list;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
  detail::ProcessCore& core = detail::Core();
  const auto* entry = core.templates.Find(name);
  if (entry == nullptr) {
    Log::Error("Instantiate: no template named '" + std::string(name) +
               "'; register it with Templates::Register");
    return nullptr;
  }
  // A copy, since the builder may register further templates.
  Builder builder = entry->builder;
  // The root is held from awaking until Release below, so what the builder adds awakes as one
  // finished tree.
  GameObject& root = core.world.CreateObject(std::string(name), parent, true);
  try {
    builder(root);
  } catch (...) {
    // The half-built root is removed before the exception goes on to the caller. Release is then
    // never reached, so the partial tree is not set going.
    core.world.DestroyNow(root);
    throw;
  }
  core.world.Release(root);
  return &root;
}

}  // namespace engine
