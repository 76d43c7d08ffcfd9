// The locked first-in first-out queue behind both main-thread dispatchers.
#include "core/DispatchQueue.h"

#include "engine/MainLoop.h"

bool DispatchQueue::TryEnqueue(std::function<void()> action) {
  {
    std::lock_guard lock(lock_);
    if (!hasDispatcher_) {
      return false;
    }
    queue_.push_back(std::move(action));
  }
  engine::MainLoop::Wake();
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
  if (!queued) {
    return std::nullopt;
  }
  return task;
}

void DispatchQueue::Drain() {
  std::lock_guard lock(lock_);
  while (!queue_.empty()) {
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    action();
  }
}

bool DispatchQueue::HasDispatcher() {
  std::lock_guard lock(lock_);
  return hasDispatcher_;
}

void DispatchQueue::SetHasDispatcher(bool has) {
  std::lock_guard lock(lock_);
  hasDispatcher_ = has;
}

void DispatchQueue::Clear() {
  std::lock_guard lock(lock_);
  queue_.clear();
}
