// Internal: the run's live tweens, advanced once per frame in the interface-events stage.
#pragma once

#include <memory>
#include <vector>

#include "engine/Subscription.h"
#include "engine/detail/TweenState.h"

namespace engine::detail {

class TweenRunner {
 public:
  // The current run's runner (process state, ended by a reset).
  static TweenRunner& Current();

  // Starts advancing `tween` from the next tween stage on.
  void Add(std::shared_ptr<TweenState> tween);
  // Ends every live tween of that owner; returns how many.
  int KillOwnedBy(ObjectId owner);
  int CountOwnedBy(ObjectId owner) const;
  bool HasTweens() const { return !tweens_.empty(); }

 private:
  void AdvanceAll();

  std::vector<std::shared_ptr<TweenState>> tweens_;
  Subscription hook_;
};

// Moves one tween on by `delta` seconds of its clock; calls its value setter and, at the end, its completion.
void AdvanceTween(TweenState& tween, double delta);

}  // namespace engine::detail
