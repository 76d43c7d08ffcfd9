// One task for a group of tasks: it ends once all of them have ended.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/Task.h"

namespace engine {

// Ends on the main thread once every task has ended: with the failure of the first faulted task in the
// group's order, else canceled when one was canceled, else successfully. No tasks: completed at once.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  if (tasks.empty()) {
    return Task<void>::CompletedTask();
  }
  struct Group {
    std::vector<Task<void>> tasks;
    std::size_t pending = 0;
    TaskCompletionSource<void> done;
  };
  auto group = std::make_shared<Group>();
  group->tasks = tasks;
  group->pending = tasks.size();
  for (const Task<void>& task : tasks) {
    task.ContinueWithOnMainThread([group](const Task<void>&) {
      if (--group->pending > 0) {
        return;
      }
      for (const Task<void>& ended : group->tasks) {
        if (ended.IsFaulted()) {
          group->done.SetException(ended.Exception());
          return;
        }
      }
      for (const Task<void>& ended : group->tasks) {
        if (ended.IsCanceled()) {
          group->done.SetCanceled();
          return;
        }
      }
      group->done.SetResult();
    });
  }
  return group->done.GetTask();
}

}  // namespace engine
