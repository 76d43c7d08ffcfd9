// The component that plays an animation state machine on its object: parameters, the playing state and its
// time, transitions, enter and exit callbacks, clip events and animated values.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Waits.h"

namespace engine {

// Each Update (in the component order of the frame) the playing state moves on by the frame time × Speed,
// the events it passes are called and its curves set their values; then the first transition whose
// conditions hold is taken (one per frame), consuming its triggers, and the new state starts at time 0
// (events at 0 included). The default state is entered at the first Update (which then adds no time) or
// Play. Disabling the animator (or its object) returns it to the default state and the parameters to their
// defaults.
class Animator : public Component {
 public:
  // Replaces the state machine; the animator starts again from its default state. Null stops it.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // The state machine; valid while it is set.
  const AnimatorController* Controller() const { return controller_.get(); }

  // An unknown parameter is logged (with the controller's name) and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  // False for an unknown parameter.
  bool GetBool(std::string_view name) const;

  // Switches at once to the state, at normalizedTime × its length: the old state's exit and the new one's
  // enter callbacks run now and its values are set. An unknown state is logged and ignored.
  void Play(std::string_view state, float normalizedTime = 0);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }  // = 1; 0 holds the playback
  TimeBase GetTimeBase() const { return timeBase_; }
  void SetTimeBase(TimeBase base) { timeBase_ = base; }  // = Scaled; Real follows the unscaled frame time

  // The playing state (the default one before it is entered); empty without a controller.
  std::string CurrentStateName() const;
  bool IsInState(std::string_view name) const;
  // Passes of the playing state so far: 0.5 halfway through the first, above 1 once it has ended or
  // looped. A state of length 0 reads 1 as soon as it plays.
  float NormalizedTime() const;
  // Seconds of one pass of the playing state.
  float CurrentStateLength() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  const AnimatorState* Current() const;
  void EnsureEntered();
  void Enter(std::size_t state, double time);
  void Advance(double delta);
  bool TryTransition();
  bool ConditionsHold(const AnimatorTransition& transition) const;
  std::vector<bool>::reference Value(std::size_t parameter) { return values_[parameter]; }
  std::optional<std::size_t> Parameter(std::string_view name, const char* call) const;
  void ResetParameters();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;  // by parameter index
  std::optional<std::size_t> state_;
  double time_ = 0;  // seconds into the playing state
  float speed_ = 1;
  TimeBase timeBase_ = TimeBase::Scaled;
};

}  // namespace engine
