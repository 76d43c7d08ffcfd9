// Component state changes, routines and delayed calls, forwarded to the run's world and scheduler.
#include "engine/Component.h"

#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/ProcessCore.h"

namespace engine {
namespace detail {
namespace {
// A component gets its owner through this per-thread slot: a PendingOwner guard fills it for a
// scope, and the base constructor takes the pointer out, which is why the owner is known even in
// derived constructors. After that, enabling goes to the run's world, and routines and delayed
// calls go to its scheduler under the component's Id, so they can be stopped by owner.
thread_local GameObject* pendingOwner = nullptr;
}  // namespace

// The earlier value is put back at the end of the scope, even after an exception, so guards can
// nest.
PendingOwner::PendingOwner(GameObject* owner) : previous_(std::exchange(pendingOwner, owner)) {}
PendingOwner::~PendingOwner() {
  pendingOwner = previous_;
}

}  // namespace detail

namespace {

GameObject* TakePendingOwner() {
  // Taking the owner empties the slot, so one guard serves one component; a second construction in
  // the same scope throws.
  GameObject* owner = std::exchange(detail::pendingOwner, nullptr);
  if (owner == nullptr) {
    throw std::logic_error("a component was constructed directly; make it with GameObject::AddComponent");
  }
  return owner;
}

}  // namespace

Component::Component() : gameObject_(TakePendingOwner()) {}

Component::~Component() = default;

const std::string& Component::Name() const {
  return gameObject_->Name();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  detail::Core().world.SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_->ActiveInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Log::Error(
        "StartCoroutine on '" + Name() +
        "' while its object is inactive or the component disabled; routines end at OnDisable, so start it "
        "from OnEnable or later");
    // StopCoroutine ignores this empty handle, so a caller may keep it without checking.
    return {};
  }
  return Coroutine(detail::Core().scheduler.Start(Id(), std::move(routine)));
}

void Component::StopCoroutine(const Coroutine& routine) {
  if (routine) {
    detail::Core().scheduler.StopOwned(Id(), routine.Id());
  }
}

void Component::StopAllCoroutines() {
  detail::Core().scheduler.StopOwned(Id());
}

void Component::Invoke(std::string name, double seconds, std::function<void()> call) {
  Schedule(std::move(name), seconds, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call) {
  // A rate of zero or less is reported but still scheduled; Invoke passes 0 for its single call.
  if (rate <= 0) {
    Log::Error("InvokeRepeating of '" + name + "' on '" + Name() + "' needs a positive rate; it runs once");
  }
  Schedule(std::move(name), delay, rate, std::move(call));
}

void Component::Schedule(std::string name, double delay, double rate, std::function<void()> call) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Invoke of '" + name + "' on '" + Name() +
               "' while its object is inactive or the component disabled; delayed calls end at OnDisable, so "
               "schedule it from OnEnable or later");
    return;
  }
  // The scheduler gets a due time, not a delay: at game time 12.5 a delay of 2 is due at 14.5.
  detail::Core().scheduler.AddInvoke(Id(), std::move(name), Time::GameTimeAsDouble() + delay, rate,
                                     std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  // An empty name selects every call of this component in the scheduler, as the overload without
  // arguments uses it, so it must not get through from here.
  if (!name.empty()) {
    detail::Core().scheduler.CancelInvokes(Id(), name);
  }
}

void Component::CancelInvoke() {
  detail::Core().scheduler.CancelInvokes(Id(), {});
}

bool Component::IsInvoking(std::string_view name) const {
  // An empty name would ask about calls of any name, so it answers false instead.
  return !name.empty() && detail::Core().scheduler.IsInvoking(Id(), name);
}

bool Component::IsInvoking() const {
  return detail::Core().scheduler.IsInvoking(Id(), {});
}

}  // namespace engine
