// Internal: parked coroutines (routines and Task coroutines) and the delayed calls of components.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/detail/Suspension.h"

namespace engine::detail {

class Scheduler {
 public:
  // Starts a routine owned by `owner` and runs its first step; returns its id (already ended when the first
  // step finished it).
  std::uint64_t Start(ObjectId owner, Routine routine);
  // Stops one routine; one that is executing right now is destroyed as soon as it suspends.
  void Stop(std::uint64_t id);
  // Stops the routines of one owner, or only the one given when `id` is non-zero.
  void StopOwned(ObjectId owner, std::uint64_t id = 0);
  bool IsRunning(std::uint64_t id) const { return routines_.count(id) != 0; }

  void Park(std::uint64_t routineId, std::coroutine_handle<> coroutine, WaitStage stage,
            std::function<bool()> ready, std::optional<WaitDeadline> deadline = std::nullopt);
  // Resumes the waits of the routines stage whose condition holds and that were parked before this frame.
  void RunRoutines(int frame);
  // Resumes the end-of-frame waits parked before this stage began.
  void RunEndOfFrame();

  void AddInvoke(ObjectId owner, std::string name, double due, double rate, std::function<void()> call);
  // Cancels the owner's delayed calls of that name, or all of them for an empty name.
  void CancelInvokes(ObjectId owner, std::string_view name);
  bool IsInvoking(ObjectId owner, std::string_view name) const;
  // Calls the delayed calls due at the scaled time `now` that were pending when this stage began.
  void RunInvokes(double now);

  // Real seconds from the given clock readings until the earliest wait or delayed call that is known to
  // come due (0 for one that resumes next frame); empty when none is known. Conditions without a deadline
  // are not counted: only a later frame can tell when they hold.
  std::optional<double> SecondsUntilDue(double scaledNow, double realNow, double timeScale) const;

  // Ends owners' work for a stopped owner: its routines and its delayed calls.
  void StopOwner(ObjectId owner);
  // Destroys every coroutine frame and drops every delayed call (process reset).
  void Clear();

 private:
  struct RoutineRecord {
    ObjectId owner;
    std::coroutine_handle<> top;
    int executing = 0;
    bool stopRequested = false;
  };
  struct Wait {
    std::uint64_t routineId = 0;
    std::coroutine_handle<> coroutine;
    WaitStage stage = WaitStage::Routines;
    std::function<bool()> ready;
    int frame = 0;
    std::optional<WaitDeadline> deadline;
    bool dead = false;
  };
  struct InvokeEntry {
    ObjectId owner;
    std::string name;
    double due = 0;
    double rate = 0;  // <= 0: once
    std::function<void()> call;
    bool dead = false;
  };

  void Resume(std::uint64_t routineId, std::coroutine_handle<> coroutine);
  void FinishIfDone(std::uint64_t id);
  void Finish(std::uint64_t id);
  void Compact();

  std::map<std::uint64_t, RoutineRecord> routines_;
  std::uint64_t nextRoutineId_ = 1;
  std::vector<Wait> waits_;
  std::vector<InvokeEntry> invokes_;
  int iterating_ = 0;
};

}  // namespace engine::detail
