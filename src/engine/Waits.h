// What a routine or Task coroutine can wait for: the next frame, seconds on a named clock, a condition, the
// end of the frame. Every wait but a condition that already holds resumes in a later frame, never in the same
// call.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/detail/Suspension.h"

namespace engine {

// Which clock a delay counts on: scaled game time (stops when the time scale is 0) or real time.
enum class TimeBase { Scaled, Real };

namespace detail {

class NextFrameAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    Park(RoutineIdOf(coroutine), coroutine, WaitStage::Routines, {});
  }
  void await_resume() const noexcept {}
};

class SecondsAwaiter {
 public:
  SecondsAwaiter(double seconds, TimeBase base) : seconds_(seconds), base_(base) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    const bool real = base_ == TimeBase::Real;
    const double until = (real ? RealSeconds() : ScaledSeconds()) + seconds_;
    Park(
        RoutineIdOf(coroutine), coroutine, WaitStage::Routines,
        [real, until] { return (real ? RealSeconds() : ScaledSeconds()) + kTimeSlack >= until; },
        WaitDeadline{until, real});
  }
  void await_resume() const noexcept {}

 private:
  double seconds_;
  TimeBase base_;
};

class ConditionAwaiter {
 public:
  explicit ConditionAwaiter(std::function<bool()> ready) : ready_(std::move(ready)) {}
  bool await_ready() const { return ready_(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    // A throwing condition resumes the coroutine, which then rethrows where it waits.
    Park(RoutineIdOf(coroutine), coroutine, WaitStage::Routines, [this] {
      try {
        return ready_();
      } catch (...) {
        error_ = std::current_exception();
        return true;
      }
    });
  }
  void await_resume() const {
    if (error_) {
      std::rethrow_exception(error_);
    }
  }

 private:
  std::function<bool()> ready_;
  std::exception_ptr error_;
};

class EndOfFrameAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> coroutine) {
    Park(RoutineIdOf(coroutine), coroutine, WaitStage::EndOfFrame, {});
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Resumes in the routines stage of the next frame (after Update).
inline detail::NextFrameAwaiter NextFrame() {
  return {};
}
// Resumes in the first routines stage at which the scaled game time has advanced by `seconds`.
inline detail::SecondsAwaiter WaitForSeconds(double seconds) {
  return {seconds, TimeBase::Scaled};
}
// Resumes in the first routines stage at which real time has advanced by `seconds`.
inline detail::SecondsAwaiter WaitForSecondsRealtime(double seconds) {
  return {seconds, TimeBase::Real};
}
// The Task form of the two above, with the clock named at the call.
inline detail::SecondsAwaiter Delay(double seconds, TimeBase base) {
  return {seconds, base};
}
// Goes on at once when the condition holds, else checks it in the routines stage of each later frame.
inline detail::ConditionAwaiter WaitUntil(std::function<bool()> condition) {
  return detail::ConditionAwaiter(std::move(condition));
}
inline detail::ConditionAwaiter WaitWhile(std::function<bool()> condition) {
  return detail::ConditionAwaiter([condition = std::move(condition)] { return !condition(); });
}
// Resumes at the end of this frame, after present and before deferred destroys.
inline detail::EndOfFrameAwaiter WaitForEndOfFrame() {
  return {};
}

}  // namespace engine
