// Asynchronous results for the game's outside-service calls, completed from any thread and continued on the
// main thread; also the return type of coroutines: `engine::Task<bool> F() { co_await ...; co_return true;
// }`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/Waits.h"
#include "engine/detail/TaskState.h"

namespace engine {

// What Result and co_await throw for a canceled task.
class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("the task was canceled") {}
};

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase : PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  Task<T> get_return_object() { return Task<T>(state); }
  // Like an async method: runs at once up to its first wait, and its frame goes away when it ends.
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception() { state->TrySetException(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  void return_value(T value) { this->state->TrySetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() { state->TrySetResult(); }
};

}  // namespace detail

// A shared view of one asynchronous result. Copies see the same result. Any thread may read it; the
// continuations and awaiting coroutines run on the main thread.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  // An empty task: not valid, never completes.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  static Task FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetException(std::move(error));
    return Task(state);
  }
  template <class U = T>
  requires(!std::is_void_v<U>) static Task FromResult(U value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetResult(std::move(value));
    return Task(state);
  }
  template <class U = T>
  requires std::is_void_v<U>
  static Task CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult();
    return Task(state);
  }

  bool IsValid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Running; }
  // Ran to completion, failed or was canceled.
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The failure of a faulted task, else null.
  std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

  // The value of a task that ran to completion (valid as long as a copy of this task lives); rethrows the
  // failure of a faulted task, throws TaskCanceledError for a canceled one and std::logic_error while
  // running.
  template <class U = T>
  requires(!std::is_void_v<U>) const U& Result() const {
    ThrowUnlessSucceeded();
    return state_->Value();
  }
  // Rethrows the failure of a faulted or canceled task; std::logic_error while running.
  void ThrowUnlessSucceeded() const {
    switch (Status()) {
      case TaskStatus::RanToCompletion:
        return;
      case TaskStatus::Faulted:
        std::rethrow_exception(state_->Exception());
      case TaskStatus::Canceled:
        throw TaskCanceledError();
      case TaskStatus::Running:
        break;
    }
    throw std::logic_error("a task's result was read before it completed; await it or continue it instead");
  }

  // Runs `continuation` with this task on the main thread, at the main-thread queue's drain in the routines
  // stage of the first frame after completion (of the current frame when it completed before that stage). An
  // exception escaping it is logged.
  void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) const {
    if (!state_) {
      return;
    }
    std::weak_ptr<detail::TaskState<T>> waiting = state_;
    state_->AddContinuation([waiting, continuation = std::move(continuation)] {
      if (std::shared_ptr<detail::TaskState<T>> state = waiting.lock()) {
        continuation(Task(std::move(state)));
      }
    });
  }

  class Awaiter {
   public:
    explicit Awaiter(Task task)
        : task_(std::move(task)), wait_([state = task_.state_] { return state && state->IsCompleted(); }) {}
    bool await_ready() const { return wait_.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
      wait_.await_suspend(coroutine);
    }
    T await_resume() const {
      wait_.await_resume();
      if constexpr (std::is_void_v<T>) {
        task_.ThrowUnlessSucceeded();
      } else {
        return task_.Result();
      }
    }

   private:
    Task task_;
    detail::ConditionAwaiter wait_;
  };

  // `co_await task` in a routine or Task coroutine: goes on at once when completed, else in the routines
  // stage of the first frame that sees it completed; yields the value or rethrows the failure.
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

// The producer side of a Task; any thread may complete it, once. Try* return false when already completed;
// the plain forms throw std::logic_error then.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) { return state_->TrySetResult(std::move(value)); }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() { return state_->TrySetResult(); }
  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) { Require(state_->TrySetResult(std::move(value))); }
  template <class U = T>
  requires std::is_void_v<U>
  void SetResult() { Require(state_->TrySetResult()); }
  bool TrySetException(std::exception_ptr error) { return state_->TrySetException(std::move(error)); }
  void SetException(std::exception_ptr error) { Require(state_->TrySetException(std::move(error))); }
  bool TrySetCanceled() { return state_->TrySetCanceled(); }
  void SetCanceled() { Require(state_->TrySetCanceled()); }

 private:
  static void Require(bool completed) {
    if (!completed) {
      throw std::logic_error(
          "a task completion source was completed twice; use the Try form when that can happen");
    }
  }
  std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

}  // namespace engine
