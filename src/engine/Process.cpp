// The current run, its reset into a new one, and the per-type statics.
#include "engine/Process.h"

#include <algorithm>
#include <random>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace {

std::unique_ptr<Process>& CurrentSlot() {
  static std::unique_ptr<Process> current;
  return current;
}

// The core of the run in the slot, so that Core() and the handle lookups it serves many thousand times a
// frame are a load rather than a chain of calls. Follows the slot, and empties when its run ends.
detail::ProcessCore* currentCore = nullptr;

}  // namespace

Process::Process() : core_(std::make_unique<detail::ProcessCore>()) {
  core_->time.clock = std::make_shared<SystemClock>();
  core_->time.startReal = core_->time.clock->RealSeconds();
  detail::SetCurrentActionQueue(core_->queue);
}

// Freed without callbacks: the program's exit is no place for game code to run. The routines' frames go
// first, then the statics, while the objects they may refer to still stand.
Process::~Process() {
  if (currentCore == core_.get()) {
    currentCore = nullptr;
  }
  core_->scheduler.Clear();
  DestroyStates();
}

Process& Process::Current() {
  std::unique_ptr<Process>& current = CurrentSlot();
  if (!current) {
    current.reset(new Process());
    currentCore = current->core_.get();
  }
  return *current;
}

void Process::Reset() {
  Process& old = Current();
  if (old.core_->inFrame) {
    Log::Error("Process::Reset called inside a frame; reset between frames");
    return;
  }
  old.Teardown();
  std::shared_ptr<Clock> clock = old.core_->time.clock;
  std::unique_ptr<Process> fresh(new Process());
  fresh->core_->time.clock = clock;
  fresh->core_->time.startReal = clock->RealSeconds();
  std::unique_ptr<Process> ended = std::exchange(CurrentSlot(), std::move(fresh));
  currentCore = CurrentSlot()->core_.get();
  ended.reset();
  // A new run draws anew and reads its resources anew, as a new program would; tests seed after the reset.
  Random::InitState(static_cast<std::int32_t>(std::random_device{}()));
  Resources::ClearCache();
}

void Process::Teardown() {
  core_->world.Clear();
  core_->scheduler.Clear();
  core_->queue->Clear();
  DestroyStates();
}

void Process::DestroyStates() {
  // A static's destructor may make another static; keep going until none is left.
  while (!states_.empty()) {
    StateSlot slot = states_.back();
    states_.pop_back();
    slot.destroy(slot.state);
  }
}

void* Process::FindState(const char* key) const {
  auto it =
      std::find_if(states_.begin(), states_.end(), [&](const StateSlot& slot) { return slot.key == key; });
  return it == states_.end() ? nullptr : it->state;
}

void* Process::AddState(const char* key, void* state, void (*destroy)(void*)) {
  states_.push_back(StateSlot{key, state, destroy});
  return state;
}

namespace detail {

ProcessCore& Core() {
  return currentCore != nullptr ? *currentCore : *Process::Current().core_;
}

Object* LookupObject(ObjectId id) {
  return Core().registry.Find(id);
}

}  // namespace detail
}  // namespace engine
