// Routines' links to the run's scheduler: parking, running state, and logging an escaped exception.
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine::detail {

void Park(std::uint64_t routineId, std::coroutine_handle<> coroutine, WaitStage stage,
          std::function<bool()> ready, std::optional<WaitDeadline> deadline) {
  Core().scheduler.Park(routineId, coroutine, stage, std::move(ready), deadline);
}

bool IsRoutineRunning(std::uint64_t id) {
  return id != 0 && Core().scheduler.IsRunning(id);
}

void LogRoutineException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("a non-standard exception escaped a routine");
  }
}

}  // namespace engine::detail
