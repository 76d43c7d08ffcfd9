// The common root of game objects and components: an identity that handles refer to, and deferred
// destruction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Subscription.h"

namespace engine {

namespace detail {
class World;
}

// A slot index plus a serial that is never reused, not even across process resets.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint64_t serial = 0;  // 0: no object

  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // The subscription ends when this object is destroyed (or earlier, when the event goes away).
  void AddSubscription(Subscription subscription);
  // True from the moment Destroy was called on it (or on an ancestor) until it is gone.
  bool IsDestroying() const { return destroying_; }

 protected:
  Object();

 private:
  friend class detail::World;
  ObjectId id_;
  bool destroying_ = false;
  std::vector<Subscription> subscriptions_;
};

// Destroys a game object (with its children and components) or one component at the end of the current
// frame, after OnDisable and OnDestroy; a null or already destroyed target is ignored.
void Destroy(Object* object);
inline void Destroy(Object& object) {
  Destroy(&object);
}

}  // namespace engine
