// Tween handles and the factories of the generic tweens.
#include "engine/Tween.h"

#include "engine/detail/TweenRunner.h"

namespace engine {

// Builds tween state, hands it to the current runner and gives the caller a handle that can still
// adjust it. The handle holds only a weak pointer, so each setter locks it first and does nothing
// once the state is gone. Make is where the state is created and registered; Float and DelayedCall
// go through it.
Tween& Tween::SetEase(Ease ease) {
  if (auto state = state_.lock()) {
    state->ease = ease;
  }
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (auto state = state_.lock()) {
    state->delay = seconds;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto state = state_.lock()) {
    // A negative count becomes -1 and 0 becomes 1: -5 gives -1, 3 stays 3.
    state->loops = loops < 0 ? -1 : std::max(loops, 1);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetTimeBase(TimeBase base) {
  if (auto state = state_.lock()) {
    state->base = base;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto state = state_.lock()) {
    state->onComplete = std::move(call);
  }
  return *this;
}

void Tween::Kill() {
  if (auto state = state_.lock()) {
    // Only raises a flag; the state may outlive this call, which is why IsActive tests both the
    // pointer and the flag.
    state->ended = true;
  }
}

bool Tween::IsActive() const {
  auto state = state_.lock();
  return state != nullptr && !state->ended;
}

Tween Tweens::Make(Handle<Object> owner, double duration, std::function<void()> start,
                   std::function<void(float)> apply) {
  auto state = std::make_shared<detail::TweenState>();
  state->owner = owner.Id();
  state->duration = duration;
  state->loopType = LoopType::Restart;
  state->start = std::move(start);
  state->apply = std::move(apply);
  // The handle must be made first: the move into the runner leaves `state` empty.
  Tween tween(state);
  detail::TweenRunner::Current().Add(std::move(state));
  return tween;
}

Tween Tweens::Float(Handle<Object> owner, float from, float to, double duration,
                    std::function<void(float)> step) {
  return Make(owner, duration, {},
              [from, to, step = std::move(step)](float progress) { step(TweenLerp(from, to, progress)); });
}

Tween Tweens::DelayedCall(Handle<Object> owner, double delay, std::function<void()> call) {
  // With no duration, start or apply, the delay is the whole wait.
  return Make(owner, 0, {}, {}).SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(call));
}

int Tweens::Kill(const Object& owner) {
  return detail::TweenRunner::Current().KillOwnedBy(owner.Id());
}

int Tweens::Count(const Object& owner) {
  return detail::TweenRunner::Current().CountOwnedBy(owner.Id());
}

}  // namespace engine
