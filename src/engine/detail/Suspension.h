// Internal: how awaitables park a coroutine with the scheduler until its condition holds.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

namespace engine::detail {

// Every engine coroutine promise derives from this; routineId 0 marks a Task coroutine (owned by nobody).
struct PromiseBase {
  std::uint64_t routineId = 0;
};

enum class WaitStage { Routines, EndOfFrame };

// The time at which a wait's condition will hold, on the scaled or the real clock (ScaledSeconds and
// RealSeconds), when the wait knows it; an idle program sleeps until the earliest one.
struct WaitDeadline {
  double seconds = 0;
  bool real = false;
};

// Parks the coroutine until `ready` holds. Routines: checked in the routines stage of each later frame.
// EndOfFrame: resumed at the next end-of-frame stage that starts after this call. `ready` may be empty.
void Park(std::uint64_t routineId, std::coroutine_handle<> coroutine, WaitStage stage,
          std::function<bool()> ready, std::optional<WaitDeadline> deadline = std::nullopt);

// Due times compare with this slack, so that sixty frames of 1/60 s count as one second.
inline constexpr double kTimeSlack = 1e-6;

// The scaled game time and the real time since start, in seconds, as the waits compare them.
double ScaledSeconds();
double RealSeconds();

template <class Promise>
std::uint64_t RoutineIdOf(std::coroutine_handle<Promise> coroutine) {
  static_assert(std::is_base_of_v<PromiseBase, Promise>,
                "engine waits are awaited inside an engine::Routine or an engine::Task coroutine");
  return coroutine.promise().routineId;
}

}  // namespace engine::detail
