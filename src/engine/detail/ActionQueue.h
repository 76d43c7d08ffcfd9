// Internal: the locked queue of actions posted to the main thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine::detail {

class ActionQueue {
 public:
  void Post(std::function<void()> action);
  // Runs actions until the queue is empty, including ones posted meanwhile. An action's exception is logged
  // and ends the drain; the actions behind it stay queued for the next one.
  void Drain();
  void Clear();
  bool IsEmpty();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

// The queue of the current process, for any thread; empty when none exists.
std::shared_ptr<ActionQueue> CurrentActionQueue();
void SetCurrentActionQueue(std::shared_ptr<ActionQueue> queue);

}  // namespace engine::detail
