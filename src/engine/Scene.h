// A loaded scene: a name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
class World;
}

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  // False once an unload has begun.
  bool IsLoaded() const { return loaded_; }
  // The roots in order; the pointers are valid until the end of this frame.
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t RootCount() const { return roots_.size(); }

 private:
  friend class detail::World;
  explicit Scene(std::string name);

  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
