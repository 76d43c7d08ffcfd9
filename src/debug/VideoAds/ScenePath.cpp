// Name paths walked from a known object, never from the scene's roots: two clips may be open at once.
#include "debug/VideoAds/ScenePath.h"

namespace ScenePath {

engine::GameObject* Find(engine::GameObject* anchor, std::string_view path) {
  const std::size_t slash = path.find('/');
  if (anchor == nullptr || path.substr(0, slash) != anchor->Name()) {
    return nullptr;
  }
  engine::GameObject* current = anchor;
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  while (!rest.empty() && current != nullptr) {
    const std::size_t next = rest.find('/');
    const std::string_view name = rest.substr(0, next);
    engine::GameObject* match = nullptr;
    for (engine::GameObject* child : current->Children()) {
      if (child->Name() == name) {
        match = child;
        break;
      }
    }
    current = match;
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  }
  return current;
}

}  // namespace ScenePath
