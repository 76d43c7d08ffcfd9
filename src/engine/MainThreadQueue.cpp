// Posting to the main thread from any thread.
#include "engine/MainThreadQueue.h"

#include <utility>

#include "engine/detail/ActionQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  if (auto queue = detail::CurrentActionQueue()) {
    queue->Post(std::move(action));
  }
}

}  // namespace engine
