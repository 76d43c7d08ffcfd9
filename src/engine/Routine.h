// Frame-stepped routines: C++20 coroutines that a component starts and that end with it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/Waits.h"

namespace engine {

namespace detail {
class Scheduler;
bool IsRoutineRunning(std::uint64_t id);
// Logs an exception that escaped the outermost routine of a chain.
void LogRoutineException(std::exception_ptr error);
}  // namespace detail

// The return type of a routine: `engine::Routine Blink() { co_await engine::NextFrame(); }`. It does nothing
// until started with Component::StartCoroutine, or awaited inside another routine (`co_await Blink();`),
// which runs it nested on the same owner and goes on when it ends, rethrowing what it threw.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::PromiseBase {
    std::coroutine_handle<> parent;  // the routine awaiting this one; none for the outermost
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          if (self.promise().parent) {
            return self.promise().parent;
          }
          return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
      };
      return FinalAwaiter{};
    }
    void return_void() noexcept {}
    void unhandled_exception() {
      if (parent) {
        error = std::current_exception();
      } else {
        detail::LogRoutineException(std::current_exception());
      }
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  class NestedAwaiter {
   public:
    explicit NestedAwaiter(std::coroutine_handle<promise_type> inner) : inner_(inner) {}
    bool await_ready() const noexcept { return !inner_ || inner_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) {
      static_assert(std::is_same_v<P, promise_type>,
                    "a routine is awaited inside a routine; from a Task, start it on a component");
      inner_.promise().parent = outer;
      inner_.promise().routineId = outer.promise().routineId;
      return inner_;
    }
    void await_resume() const {
      if (inner_ && inner_.promise().error) {
        std::rethrow_exception(inner_.promise().error);
      }
    }

   private:
    std::coroutine_handle<promise_type> inner_;
  };

  // Runs this routine nested in the awaiting routine; resumes it when this one ends.
  NestedAwaiter operator co_await() && { return NestedAwaiter(handle_); }

 private:
  friend class detail::Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Release() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  std::coroutine_handle<promise_type> handle_;
};

// A started routine, as StartCoroutine returns it: StopCoroutine takes it, and `co_await` on it waits until
// the routine has ended (finished, failed or stopped).
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::uint64_t id) : id_(id) {}

  // True until the routine has ended; false for an empty handle.
  bool IsRunning() const { return detail::IsRoutineRunning(id_); }
  std::uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Coroutine&) const = default;

  detail::ConditionAwaiter operator co_await() const {
    return detail::ConditionAwaiter([id = id_] { return !detail::IsRoutineRunning(id); });
  }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
