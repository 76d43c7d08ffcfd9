// Object identity in the run's registry, owned subscriptions, and deferred destruction.
#include "engine/Object.h"

#include <algorithm>

#include "engine/detail/ProcessCore.h"

namespace engine {

Object::Object() : id_(detail::Core().registry.Add(this)) {}

Object::~Object() {
  detail::Core().registry.Remove(id_);
}

void Object::AddSubscription(Subscription subscription) {
  std::erase_if(subscriptions_, [](const Subscription& held) { return !held.Active(); });
  subscriptions_.push_back(std::move(subscription));
}

void Destroy(Object* object) {
  if (object != nullptr) {
    detail::Core().world.QueueDestroy(*object);
  }
}
}  // namespace engine
