// Building and looking up an animation state machine.
#include "engine/AnimatorController.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// Builds the tables an Animator plays from and looks them up by name. Transitions turn state names
// into indices when added, so their states must exist by then, while conditions keep parameter
// names that are looked up during play. States and parameters are only appended, which keeps their
// indices stable. If a name is added twice, lookups find the first.
AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters_.push_back({std::move(name), AnimatorParameter::Kind::Trigger, false});
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  parameters_.push_back({std::move(name), AnimatorParameter::Kind::Bool, defaultValue});
  return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  // Read before the clip pointer is moved into the state.
  const float length = clip ? clip->Length() : 0;
  states_.push_back({std::move(name), std::move(clip), length, {}, {}});
  return states_.back();
}

AnimatorState& AnimatorController::AddState(std::string name, float seconds) {
  // A negative duration becomes 0, and such a state counts as finished as soon as it plays.
  states_.push_back({std::move(name), nullptr, std::max(seconds, 0.0f), {}, {}});
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  auto source = FindState(from);
  auto target = FindState(to);
  if (!source || !target) {
    Log::Error("AnimatorController \"" + name_ + "\": a transition from \"" + std::string(from) + "\" to \"" +
               std::string(to) + "\" names a state it lacks; add the states first");
    // Emptied on each refusal, so conditions chained onto an earlier refused transition do not
    // pile up. The caller can still chain calls on the result.
    refused_ = {};
    return refused_;
  }
  transitions_.push_back({source, *target, {}, std::nullopt});
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  auto target = FindState(to);
  if (!target) {
    Log::Error("AnimatorController \"" + name_ + "\": a transition to \"" + std::string(to) +
               "\" names a state it lacks; add the state first");
    refused_ = {};
    return refused_;
  }
  // Before every transition from a given state, as they are tried first.
  auto firstFromState = std::find_if(transitions_.begin(), transitions_.end(),
                                     [](const AnimatorTransition& t) { return t.from.has_value(); });
  // Goes after the any-state transitions already there: adding any→B to [any→A, X→Y] gives [any→A,
  // any→B, X→Y].
  return *transitions_.insert(firstFromState, {std::nullopt, *target, {}, std::nullopt});
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) {
      return i;
    }
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::Clips() const {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (const AnimatorState& state : states_) {
    // Clips are compared by pointer, so two separate clips with the same name are both listed.
    if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
      clips.push_back(state.clip);
    }
  }
  return clips;
}

}  // namespace engine
