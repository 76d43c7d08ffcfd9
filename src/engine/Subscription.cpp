// Subscription tokens: unsubscribing from an event that may already be gone.
#include "engine/Subscription.h"

#include <utility>

namespace engine {

// Ties a handler to its event by a weak pointer and an id, so a token doesn't keep the event
// alive. Moving empties the source, whose destructor then removes nothing.
Subscription::Subscription(Subscription&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Without this the handler held so far would stay subscribed with no token to end it.
    Unsubscribe();
    core_ = std::move(other.core_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::Unsubscribe() {
  if (auto core = core_.lock()) {
    core->Remove(id_);
  }
  core_.reset();
  id_ = 0;
}

bool Subscription::Active() const {
  auto core = core_.lock();
  return core != nullptr && core->Contains(id_);
}

}  // namespace engine
