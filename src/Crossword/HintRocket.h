// One rocket of the rocket hint: flies on a sideways bow to a cell, turned to face its motion, and runs its
// arrival action.
#pragma once

#include <functional>

#include "Crossword/ConstraintClips.h"
#include "Crossword/LetterCage.h"
#include "Crossword/RectConstraint.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class HintRocket : public engine::Component {
 public:
  // The flight's clip, "rocket".
  static constexpr float kFlightLength = 0.6F;

  float GetRocketAnimationLength() const;
  void SetRocketHint(LetterCage* cage, std::function<void()> callback, int rocketNumber);
  bool Flying() const;

 protected:
  void Awake() override;

 private:
  engine::Routine Fly(engine::Handle<LetterCage> cage, std::function<void()> callback);
  void Face();

  engine::Handle<ConstraintClips> _animator;
  engine::Handle<RectConstraint> _constraint;
  engine::Handle<engine::RectTransform> _rocketInageTransform;
  engine::Vector2 _previousPosition;
  engine::Handle<engine::RectTransform> _rect;
  engine::Vector2 _home;
};
