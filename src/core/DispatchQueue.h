// The locked first-in first-out queue behind both main-thread dispatchers, drained by their per-frame
// callback.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/Task.h"

class DispatchQueue {
 public:
  // Any thread: appends `action` unless no dispatcher exists, in which case false and nothing is queued.
  bool TryEnqueue(std::function<void()> action);
  // The same for an action whose outcome completes the returned task: true when it ran, failed with its
  // exception when it threw (which then does not reach the drain).
  std::optional<engine::Task<bool>> TryEnqueueAsync(std::function<void()> action);
  // Main thread: runs every queued action in order, including those they queue. An action's exception ends
  // the drain and reaches the caller; the actions behind it stay queued for the next drain.
  void Drain();

  // Whether a dispatcher component is alive; read by producers on any thread.
  bool HasDispatcher();
  void SetHasDispatcher(bool has);
  // Drops everything queued (the dispatcher is gone with the run that queued it).
  void Clear();

 private:
  // Re-entrant, because an action run by the drain may queue more work.
  std::recursive_mutex lock_;
  std::deque<std::function<void()>> queue_;
  bool hasDispatcher_ = false;
};
