// The posting side both main-thread dispatchers share.
#include "core/DispatchQueue.h"

#include <utility>

#include "engine/MainThreadQueue.h"

// Work is accepted only while a dispatcher exists. The asynchronous form wraps its action to
// settle a task and then goes through TryEnqueue, so both follow the same check.
bool DispatchQueue::TryEnqueue(std::function<void()> action) {
  if (!hasDispatcher_) {
    return false;
  }
  engine::MainThreadQueue::Post(std::move(action));
  return true;
}

std::optional<engine::Task<bool>> DispatchQueue::TryEnqueueAsync(std::function<void()> action) {
  engine::TaskCompletionSource<bool> source;
  engine::Task<bool> task = source.GetTask();
  bool queued = TryEnqueue([action = std::move(action), source]() mutable {
    try {
      action();
      source.TrySetResult(true);
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  // Without a dispatcher the wrapper never runs, so no task is returned that a caller could wait
  // on forever.
  if (!queued) {
    return std::nullopt;
  }
  return task;
}
