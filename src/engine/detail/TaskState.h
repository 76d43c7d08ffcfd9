// Internal: the shared, thread-safe state behind a Task and its completion source.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace detail {

class ActionQueue;

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  virtual ~TaskStateBase() = default;

  TaskStatus Status() const;
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  std::exception_ptr Exception() const;
  bool TrySetException(std::exception_ptr error);
  bool TrySetCanceled();
  // Posts `continuation` to the main-thread queue of the calling process once the task has completed (at once
  // when it already has). A continuation whose process was reset meanwhile is dropped. The posted call keeps
  // the state alive until it has run, so a waiting continuation need not: one that held its own task would
  // keep a task that never completes alive for ever.
  void AddContinuation(std::function<void()> continuation);

 protected:
  // Completes the task with `status`, running `store` under the lock first; false when already completed.
  bool Complete(TaskStatus status, std::exception_ptr error, const std::function<void()>& store);

 private:
  mutable std::mutex mutex_;
  TaskStatus status_ = TaskStatus::Running;
  std::exception_ptr error_;
  std::vector<std::pair<std::weak_ptr<ActionQueue>, std::function<void()>>> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  bool TrySetResult(T value) {
    return Complete(TaskStatus::RanToCompletion, nullptr, [&] { value_.emplace(std::move(value)); });
  }
  // Valid once the task ran to completion; the value never changes afterwards.
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult() {
    return Complete(TaskStatus::RanToCompletion, nullptr, [] {});
  }
};

}  // namespace detail
}  // namespace engine
