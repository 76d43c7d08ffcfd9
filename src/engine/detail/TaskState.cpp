// Internal: completion and continuations of the shared task state.
#include "engine/detail/TaskState.h"

#include "engine/detail/ActionQueue.h"

namespace engine::detail {

// Holds a task's outcome and hands its continuations to the action queues they were added from.
// The status leaves Running once, under the mutex, and later attempts to complete return false.
// Continuations are posted, not called here, and each post holds a reference to the state until it
// has run.
TaskStatus TaskStateBase::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

std::exception_ptr TaskStateBase::Exception() const {
  std::lock_guard lock(mutex_);
  return status_ == TaskStatus::Faulted ? error_ : nullptr;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
  return Complete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled() {
  return Complete(TaskStatus::Canceled, nullptr, [] {});
}

void TaskStateBase::AddContinuation(std::function<void()> continuation) {
  std::shared_ptr<ActionQueue> queue = CurrentActionQueue();
  {
    std::lock_guard lock(mutex_);
    if (status_ == TaskStatus::Running) {
      continuations_.emplace_back(queue, std::move(continuation));
      return;
    }
  }
  // The task has already finished, so the continuation is posted at once; without a current queue
  // it is dropped.
  if (queue) {
    queue->Post([self = shared_from_this(), continuation = std::move(continuation)] { continuation(); });
  }
}

bool TaskStateBase::Complete(TaskStatus status, std::exception_ptr error,
                             const std::function<void()>& store) {
  std::vector<std::pair<std::weak_ptr<ActionQueue>, std::function<void()>>> continuations;
  {
    std::lock_guard lock(mutex_);
    if (status_ != TaskStatus::Running) {
      return false;
    }
    // The result is stored before the status changes, under the same lock.
    store();
    error_ = std::move(error);
    status_ = status;
    // Taken under the lock, so a continuation added concurrently is either in this list or sees
    // the finished status.
    continuations.swap(continuations_);
  }
  for (auto& [weakQueue, continuation] : continuations) {
    if (auto queue = weakQueue.lock()) {
      queue->Post([self = shared_from_this(), continuation = std::move(continuation)] { continuation(); });
    }
  }
  return true;
}

}  // namespace engine::detail
