// Internal: the main-thread queue and the process's pointer to it that other threads read.
#include "engine/detail/ActionQueue.h"

#include <utility>

#include "engine/MainLoop.h"
#include "engine/detail/Guard.h"

namespace engine::detail {
namespace {

// Passes actions from the posting threads to the one that drains them, in posting order. Post
// appends and wakes the main loop, and Drain takes actions out one by one. The pointer to the
// current queue has a mutex of its own, apart from the one inside each queue.
std::mutex& CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<ActionQueue>& CurrentQueue() {
  static std::shared_ptr<ActionQueue> queue;
  return queue;
}

}  // namespace

void ActionQueue::Post(std::function<void()> action) {
  {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }
  MainLoop::Wake();
}

void ActionQueue::Drain() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty()) {
        return;
      }
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    // Run outside the lock, because an action may post another and locking the same mutex twice
    // would deadlock.
    if (!CallLogged(action)) {
      return;
    }
  }
}

void ActionQueue::Clear() {
  // Outlives the lock below, so destructors of captured objects run unlocked and may post again.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(actions_);
  }
}

std::shared_ptr<ActionQueue> CurrentActionQueue() {
  std::lock_guard lock(CurrentMutex());
  // The returned copy shares ownership, so the caller's queue survives a replacement.
  return CurrentQueue();
}

void SetCurrentActionQueue(std::shared_ptr<ActionQueue> queue) {
  std::lock_guard lock(CurrentMutex());
  CurrentQueue() = std::move(queue);
}

bool ActionQueue::IsEmpty() {
  std::lock_guard lock(mutex_);
  return actions_.empty();
}

}  // namespace engine::detail
