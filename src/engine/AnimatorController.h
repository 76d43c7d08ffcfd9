// An animation state machine as authored: parameters (triggers and bools), states that play a clip or last a
// while, enter and exit callbacks, and transitions on conditions or at an exit time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

class Animator;

struct AnimatorParameter {
  enum class Kind { Trigger, Bool };
  std::string name;
  Kind kind = Kind::Trigger;
  bool defaultValue = false;
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;  // a trigger must be set; a bool must equal this
};

struct AnimatorState {
  using Callback = std::function<void(Animator& animator)>;

  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: then the state only lasts `length`
  float length = 0;                           // seconds of one pass (the clip's length when it has one)
  Callback onEnter;
  Callback onExit;

  AnimatorState& OnEnter(Callback call) {
    onEnter = std::move(call);
    return *this;
  }
  AnimatorState& OnExit(Callback call) {
    onExit = std::move(call);
    return *this;
  }
};

struct AnimatorTransition {
  std::optional<std::size_t> from;  // none: from any state (the state it leads to may restart itself)
  std::size_t to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalised time of the source state from which it may be taken

  AnimatorTransition& WhenTrigger(std::string trigger) {
    conditions.push_back({std::move(trigger), true});
    return *this;
  }
  AnimatorTransition& WhenBool(std::string parameter, bool value) {
    conditions.push_back({std::move(parameter), value});
    return *this;
  }
  AnimatorTransition& AtExitTime(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
  }
};

// Built once (by a template builder) and then shared, read-only, by every animator that uses it. References
// returned by the builders are valid until the next Add call.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  AnimatorController& AddTrigger(std::string name);
  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  // A state playing `clip`; the first state added is the default state.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  // A state without a clip that lasts `seconds` per pass.
  AnimatorState& AddState(std::string name, float seconds);
  // Transitions are tried in order of adding, those from any state first; unknown state names are refused
  // with an error (the returned transition then belongs to no controller).
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  // The index of the state of that name, or none.
  std::optional<std::size_t> FindState(std::string_view name) const;
  std::optional<std::size_t> FindParameter(std::string_view name) const;
  // The clips of the states, in state order, each once.
  std::vector<std::shared_ptr<const AnimationClip>> Clips() const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  AnimatorTransition refused_;
};

}  // namespace engine
