// A wait of whole milliseconds of scaled frame time that a cancellation ends at once.
#pragma once

#include <coroutine>

#include "engine/CancellationToken.h"
#include "engine/detail/Suspension.h"

namespace engine {

namespace detail {

class CancellableDelayAwaiter {
 public:
  CancellableDelayAwaiter(int milliseconds, CancellationToken token)
      : milliseconds_(milliseconds), token_(token) {}
  bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    CancellationToken token = token_;
    if (milliseconds_ < 0) {
      Park(RoutineIdOf(coroutine), coroutine, WaitStage::Routines,
           [token] { return token.IsCancellationRequested(); });
      return;
    }
    const double until = ScaledSeconds() + milliseconds_ / 1000.0;
    Park(
        RoutineIdOf(coroutine), coroutine, WaitStage::Routines,
        [token, until] { return token.IsCancellationRequested() || ScaledSeconds() + kTimeSlack >= until; },
        WaitDeadline{until, false});
  }
  // True when the time passed, false when the wait was cancelled.
  bool await_resume() const noexcept { return !token_.IsCancellationRequested(); }

 private:
  int milliseconds_;
  CancellationToken token_;
};

}  // namespace detail

// `co_await` in a routine or Task coroutine: true once `milliseconds` of scaled game time have passed
// (tested in the routines stage of each later frame, so 0 resumes in the next frame; a time scale of 0 holds
// it), false as soon as the token is cancelled, at the first check after the cancel. A negative count waits
// for the cancel alone.
inline detail::CancellableDelayAwaiter DelayMilliseconds(int milliseconds, CancellationToken token) {
  return {milliseconds, token};
}

}  // namespace engine
