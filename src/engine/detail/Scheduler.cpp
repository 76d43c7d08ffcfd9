// Internal: resuming parked coroutines stage by stage, and calling delayed calls when due.
#include "engine/detail/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "engine/detail/Guard.h"

namespace engine::detail {

// Keeps coroutines suspended in waits_ and delayed calls in invokes_, and runs those that are due
// when the stage methods are called. A routine lives in routines_ from Start until Finish destroys
// its outermost frame; a wait with routine id 0 has no record and is resumed directly. Resumed
// code may park, stop or add entries, so the stage loops go by index up to the count at their
// start, and entries are only marked dead until Compact can erase them.
std::uint64_t Scheduler::Start(ObjectId owner, Routine routine) {
  // Taking the handle out of `routine` leaves the frame to the record, and Finish destroys it.
  std::coroutine_handle<Routine::promise_type> top = std::exchange(routine.handle_, {});
  const std::uint64_t id = nextRoutineId_++;
  top.promise().routineId = id;
  // Recorded before the first step, which may already park under this id or stop it.
  routines_.emplace(id, RoutineRecord{owner, top});
  Resume(id, top);
  return id;
}

void Scheduler::Stop(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) {
    return;
  }
  // A running frame cannot be destroyed under itself; Resume sees the flag through FinishIfDone
  // once the coroutine suspends.
  if (it->second.executing > 0) {
    it->second.stopRequested = true;
    return;
  }
  Finish(id);
}

void Scheduler::StopOwned(ObjectId owner, std::uint64_t id) {
  // The ids are collected first because Stop can erase from routines_, which would break the loop
  // over it.
  std::vector<std::uint64_t> stopping;
  for (const auto& [routineId, record] : routines_) {
    if (record.owner == owner && (id == 0 || routineId == id)) {
      stopping.push_back(routineId);
    }
  }
  for (std::uint64_t routineId : stopping) {
    Stop(routineId);
  }
}

void Scheduler::Park(std::uint64_t routineId, std::coroutine_handle<> coroutine, WaitStage stage,
                     std::function<bool()> ready, std::optional<WaitDeadline> deadline) {
  // The frame number stamped here keeps RunRoutines from resuming the wait in the frame that
  // parked it: one parked in frame 7 is passed over by RunRoutines(7) and considered by
  // RunRoutines(8).
  waits_.push_back(Wait{routineId, coroutine, stage, std::move(ready), Time::FrameCount(), deadline});
}

std::optional<double> Scheduler::SecondsUntilDue(double scaledNow, double realNow, double timeScale) const {
  std::optional<double> earliest;
  const auto consider = [&earliest](double seconds) {
    // An overdue entry counts as 0, not as a negative time.
    earliest = std::min(earliest.value_or(seconds), std::max(seconds, 0.0));
  };
  for (const Wait& wait : waits_) {
    if (wait.dead) {
      continue;
    }
    if (!wait.ready) {
      consider(0);
    } else if (wait.deadline && wait.deadline->real) {
      consider(wait.deadline->seconds - realNow);
    } else if (wait.deadline && timeScale > 0) {
      // Scaled time left becomes real time: due at 12 with the clock at 10 and a scale of 0.5 is 4
      // real seconds away. At scale 0 the clock stands still, so such entries are left out.
      consider((wait.deadline->seconds - scaledNow) / timeScale);
    }
  }
  for (const InvokeEntry& entry : invokes_) {
    if (!entry.dead && timeScale > 0) {
      consider((entry.due - scaledNow) / timeScale);
    }
  }
  return earliest;
}

void Scheduler::RunRoutines(int frame) {
  ++iterating_;
  const std::size_t count = waits_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (waits_[i].dead || waits_[i].stage != WaitStage::Routines || waits_[i].frame >= frame) {
      continue;
    }
    // The condition may park or stop coroutines, so the entry is looked up again afterwards.
    std::function<bool()> ready = waits_[i].ready;
    // It is the copy that gets called, since a Park inside the condition may reallocate waits_ and
    // move the original.
    if (ready && !ready()) {
      continue;
    }
    // The condition may have stopped this very routine, whose frame is then destroyed and must not
    // be resumed.
    if (waits_[i].dead) {
      continue;
    }
    // Marked before resuming, so a nested pass cannot resume it twice; a step that waits again
    // parks a new entry.
    waits_[i].dead = true;
    Resume(waits_[i].routineId, waits_[i].coroutine);
  }
  --iterating_;
  Compact();
}

void Scheduler::RunEndOfFrame() {
  ++iterating_;
  // Waits parked by the coroutines resumed here lie beyond `count` and stay for the next call.
  const std::size_t count = waits_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (waits_[i].dead || waits_[i].stage != WaitStage::EndOfFrame) {
      continue;
    }
    waits_[i].dead = true;
    Resume(waits_[i].routineId, waits_[i].coroutine);
  }
  --iterating_;
  Compact();
}

void Scheduler::AddInvoke(ObjectId owner, std::string name, double due, double rate,
                          std::function<void()> call) {
  invokes_.push_back(InvokeEntry{owner, std::move(name), due, rate, std::move(call)});
}

void Scheduler::CancelInvokes(ObjectId owner, std::string_view name) {
  for (InvokeEntry& entry : invokes_) {
    if (entry.owner == owner && (name.empty() || entry.name == name)) {
      entry.dead = true;
    }
  }
  Compact();
}

bool Scheduler::IsInvoking(ObjectId owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& entry) {
    // A one-time call is already dead while it runs, so it does not find itself here; a repeating
    // one does.
    return !entry.dead && entry.owner == owner && (name.empty() || entry.name == name);
  });
}

void Scheduler::RunInvokes(double now) {
  ++iterating_;
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    InvokeEntry& entry = invokes_[i];
    if (entry.dead || entry.due > now + kTimeSlack) {
      continue;
    }
    // Copied, and the entry updated before the call, because the call may add entries and leave
    // `entry` dangling.
    std::function<void()> call = entry.call;
    if (entry.rate > 0) {
      // Steps from the due time, not from `now`, so lateness does not add up. One call is made per
      // pass: due at 1 with rate 1 and now at 3.5, it runs once and is next due at 2.
      entry.due += entry.rate;
    } else {
      entry.dead = true;
    }
    CallLogged(call);
  }
  --iterating_;
  Compact();
}

void Scheduler::StopOwner(ObjectId owner) {
  StopOwned(owner);
  CancelInvokes(owner, {});
}

void Scheduler::Clear() {
  while (!routines_.empty()) {
    Finish(routines_.begin()->first);
  }
  // Task coroutines are parked only here, so destroying their frames leaves none behind.
  for (bool found = true; found;) {
    found = false;
    for (std::size_t i = 0; i < waits_.size(); ++i) {
      if (!waits_[i].dead) {
        waits_[i].dead = true;
        waits_[i].coroutine.destroy();
        found = true;
      }
    }
  }
  waits_.clear();
  invokes_.clear();
}

void Scheduler::Resume(std::uint64_t routineId, std::coroutine_handle<> coroutine) {
  if (routineId == 0) {
    coroutine.resume();
    return;
  }
  auto it = routines_.find(routineId);
  if (it == routines_.end()) {
    return;
  }
  // Raised around the resume so that a Stop from inside is deferred instead of destroying the
  // running frame.
  ++it->second.executing;
  coroutine.resume();
  // Records are erased only when not executing, so the iterator is still valid.
  --it->second.executing;
  FinishIfDone(routineId);
}

void Scheduler::FinishIfDone(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it != routines_.end() && it->second.executing == 0 &&
      (it->second.top.done() || it->second.stopRequested)) {
    Finish(id);
  }
}

void Scheduler::Finish(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) {
    return;
  }
  std::coroutine_handle<> top = it->second.top;
  // The record goes and its waits die before the frame is destroyed, so destructors that call back
  // find the routine gone and no loop resumes a dangling handle.
  routines_.erase(it);
  for (Wait& wait : waits_) {
    if (wait.routineId == id) {
      wait.dead = true;
    }
  }
  // Destroying the outermost frame destroys the nested routines it holds.
  top.destroy();
}

void Scheduler::Compact() {
  // Erasing would shift the indices of a stage loop still under way; the outermost loop compacts
  // when it ends.
  if (iterating_ > 0) {
    return;
  }
  std::erase_if(waits_, [](const Wait& wait) { return wait.dead; });
  std::erase_if(invokes_, [](const InvokeEntry& entry) { return entry.dead; });
}

}  // namespace engine::detail
