// What both main-thread dispatchers share: whether their dispatcher exists, and the handing of work to the
// engine's one main-thread queue, which runs it after the Update stage of the next frame.
#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "engine/Task.h"

class DispatchQueue {
 public:
  // Any thread: posts `action` unless no dispatcher exists, in which case false and nothing is queued.
  bool TryEnqueue(std::function<void()> action);
  // The same for an action whose outcome completes the returned task: true when it ran, failed with its
  // exception when it threw (which then does not reach the drain).
  std::optional<engine::Task<bool>> TryEnqueueAsync(std::function<void()> action);

  // Whether a dispatcher component is alive; read by producers on any thread.
  bool HasDispatcher() const { return hasDispatcher_; }
  void SetHasDispatcher(bool has) { hasDispatcher_ = has; }

 private:
  std::atomic<bool> hasDispatcher_ = false;
};
