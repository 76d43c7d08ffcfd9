// Playing a state machine: entering states, advancing time, taking transitions.
#include "engine/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/ProcessCore.h"

namespace engine {

// Plays a shared state machine: Update enters the default state or advances the current one, then
// tries transitions. An empty state_ means that no state has been entered yet, and values_ runs
// parallel to the controller's parameters, so both are reset together when the controller changes.
// Callbacks and clip events run inside Enter and Advance and may switch state or controller; both
// methods therefore hold their own reference to the controller and check again before sampling.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_.reset();
  time_ = 0;
  ResetParameters();
}

void Animator::ResetParameters() {
  values_.clear();
  if (controller_) {
    for (const AnimatorParameter& parameter : controller_->Parameters()) {
      values_.push_back(parameter.defaultValue);
    }
  }
}

// Shared lookup of the setters; `call` is the setter's name, used in the warning.
std::optional<std::size_t> Animator::Parameter(std::string_view name, const char* call) const {
  if (!controller_) {
    Log::Warning(std::string("Animator.") + call + "(\"" + std::string(name) + "\") on \"" +
                 gameObject().Name() + "\": no controller is set");
    return std::nullopt;
  }
  auto found = controller_->FindParameter(name);
  if (!found) {
    Log::Warning(std::string("Animator.") + call + ": the controller \"" + controller_->Name() + "\" of \"" +
                 gameObject().Name() + "\" has no parameter \"" + std::string(name) + "\"");
  }
  return found;
}

void Animator::SetTrigger(std::string_view name) {
  if (auto parameter = Parameter(name, "SetTrigger")) {
    // The trigger stays set over later frames until a transition uses it, ResetTrigger clears it
    // or the parameters are reset.
    Value(*parameter) = true;
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto parameter = Parameter(name, "ResetTrigger")) {
    Value(*parameter) = false;
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto parameter = Parameter(name, "SetBool")) {
    Value(*parameter) = value;
  }
}

// Unlike the setters, this logs nothing when the parameter or the controller is missing.
bool Animator::GetBool(std::string_view name) const {
  auto parameter = controller_ ? controller_->FindParameter(name) : std::nullopt;
  return parameter && values_[*parameter];
}

void Animator::Play(std::string_view state, float normalizedTime) {
  auto found = controller_ ? controller_->FindState(state) : std::nullopt;
  if (!found) {
    Log::Warning("Animator.Play(\"" + std::string(state) + "\") on \"" + gameObject().Name() +
                 "\": the controller has no such state");
    return;
  }
  // For a state of length 2, a normalizedTime of 0.5 starts at 1 second.
  Enter(*found, static_cast<double>(normalizedTime) * controller_->States()[*found].length);
}

const AnimatorState* Animator::Current() const {
  if (!controller_ || controller_->States().empty()) {
    return nullptr;
  }
  return &controller_->States()[state_.value_or(0)];
}

std::string Animator::CurrentStateName() const {
  const AnimatorState* state = Current();
  return state != nullptr ? state->name : std::string();
}

bool Animator::IsInState(std::string_view name) const {
  const AnimatorState* state = Current();
  return state != nullptr && state->name == name;
}

float Animator::NormalizedTime() const {
  const AnimatorState* state = Current();
  if (state == nullptr || !state_) {
    return 0;
  }
  return state->length > 0 ? static_cast<float>(time_ / state->length) : 1.0f;
}

float Animator::CurrentStateLength() const {
  const AnimatorState* state = Current();
  return state != nullptr ? state->length : 0;
}

void Animator::Enter(std::size_t state, double time) {
  // Kept alive here: a callback may replace the controller.
  std::shared_ptr<const AnimatorController> controller = controller_;
  if (state_) {
    // The exit callback runs before state_ and time_ change, so it still sees the state being
    // left.
    const AnimatorState& leaving = controller->States()[*state_];
    if (leaving.onExit) {
      leaving.onExit(*this);
    }
  }
  state_ = state;
  time_ = time;
  const AnimatorState& entered = controller->States()[state];
  if (entered.onEnter) {
    entered.onEnter(*this);
  }
  if (controller_ != controller || state_ != state) {
    return;  // the callback moved the animator on already
  }
  if (entered.clip) {
    entered.clip->Sample(gameObject(), time);
    // Advance leaves out the start of its step, so events at time 0 have to be called here. A
    // start further into the state skips the events before it.
    if (time == 0) {
      entered.clip->FireEvents(gameObject(), 0, 0, true);
    }
  }
}

void Animator::EnsureEntered() {
  if (!state_ && controller_ && !controller_->States().empty()) {
    Enter(0, 0);
  }
}

// Needs an entered state, as state_ is read without a check.
void Animator::Advance(double delta) {
  std::shared_ptr<const AnimatorController> controller = controller_;
  const std::size_t playing = *state_;
  const AnimatorState& state = controller->States()[playing];
  const double from = time_;
  time_ += delta;
  if (state.clip) {
    // The step excludes its start and includes its end, so an event at 1.0 is called once when one
    // frame ends at 1.0 and the next begins there.
    state.clip->FireEvents(gameObject(), from, time_, false);
    if (controller_ == controller && state_ == playing) {  // an event may have moved the animator on
      state.clip->Sample(gameObject(), time_);
    }
  }
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    auto parameter = controller_->FindParameter(condition.parameter);
    if (!parameter || values_[*parameter] != condition.value) {
      return false;
    }
  }
  return true;
}

bool Animator::TryTransition() {
  for (const AnimatorTransition& transition : controller_->Transitions()) {
    if (transition.from && transition.from != state_) {
      continue;
    }
    // The small tolerance keeps rounding in the summed frame times from delaying an exit by a
    // frame. Passes count on, so an exit time of 1.5 means halfway through the second pass.
    if (transition.exitTime && NormalizedTime() + 1e-6f < *transition.exitTime) {
      continue;
    }
    if (!ConditionsHold(transition)) {
      continue;
    }
    // Triggers are cleared before Enter, so one that a callback sets again survives. Triggers that
    // this transition does not name stay set.
    for (const AnimatorCondition& condition : transition.conditions) {
      auto parameter = *controller_->FindParameter(condition.parameter);
      if (controller_->Parameters()[parameter].kind == AnimatorParameter::Kind::Trigger) {
        Value(parameter) = false;
      }
    }
    Enter(transition.to, 0);
    // The loop must end here: a callback in Enter may have replaced the controller whose
    // transitions are being walked.
    return true;
  }
  return false;
}

void Animator::Update() {
  if (!controller_ || controller_->States().empty()) {
    return;
  }
  const bool entering = !state_;
  EnsureEntered();
  if (!entering && state_) {
    const detail::TimeState& time = detail::Core().time;
    Advance((timeBase_ == TimeBase::Real ? time.unscaledDelta : time.scaledDelta) * speed_);
  }
  // Checked again because an event called in Advance may have removed or replaced the controller.
  if (controller_ && state_) {
    TryTransition();
  }
}

// The exit callback of the playing state is not called. The default state is entered afresh, with
// its enter callback, at the next Update unless Play comes first.
void Animator::OnDisable() {
  state_.reset();
  time_ = 0;
  ResetParameters();
}

}  // namespace engine
