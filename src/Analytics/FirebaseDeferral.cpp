// Holds the Firebase calls made before the dependency check has answered and makes them.
#include "Analytics/FirebaseDeferral.h"

#include <deque>
#include <exception>
#include <utility>

#include "core/Console.h"
#include "core/FirebaseManagersParent.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"

namespace {

// Any answer counts, whatever status it holds; the waiting calls are made even when the check
// reports a problem.
bool CheckAnswered() {
  return FirebaseManagersParent::DependencyStatus().has_value();
}

class FirebaseDeferralHost : public engine::Component {
 public:
  void EnsureRunning();

 private:
  engine::Routine MakeCallsWhenAnswered();
  engine::Coroutine routine_;
};

struct DeferralState {
  std::deque<std::function<void()>> pending;
  engine::Handle<FirebaseDeferralHost> host;
};

DeferralState& State() {
  return engine::Process::Current().State<DeferralState>();
}

void FirebaseDeferralHost::EnsureRunning() {
  // Keeps to one routine at a time, since two would share the same queue.
  if (!routine_.IsRunning()) {
    routine_ = StartCoroutine(MakeCallsWhenAnswered());
  }
}

engine::Routine FirebaseDeferralHost::MakeCallsWhenAnswered() {
  co_await engine::WaitUntil(CheckAnswered);
  DeferralState& state = State();
  // The queue is tested anew after each call, so calls added while this loop runs are made as
  // well.
  while (!state.pending.empty()) {
    // Taken off the queue before it runs, because the call may itself use Run and change the
    // queue, and so that a failing call is not repeated.
    std::function<void()> call = std::move(state.pending.front());
    state.pending.pop_front();
    // One failing call must not hold back the calls queued after it.
    try {
      call();
    } catch (const std::exception& e) {
      Debugging::Console::LogException(e);
    }
  }
}

}  // namespace

void FirebaseDeferral::Run(std::function<void()> call) {
  DeferralState& state = State();
  // The second test keeps the order: a call made after the answer but before the routine resumes
  // must not overtake those still queued.
  if (CheckAnswered() && state.pending.empty()) {
    // An exception thrown here reaches the caller, whereas the routine logs one from a queued
    // call.
    call();
    return;
  }
  state.pending.push_back(std::move(call));
  if (!state.host) {
    engine::GameObject& object = engine::GameObject::Create("FirebaseDeferredCalls");
    engine::DontDestroyOnLoad(object);
    state.host = &object.AddComponent<FirebaseDeferralHost>();
  }
  state.host->EnsureRunning();
}
