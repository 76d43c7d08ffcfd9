// Runs a routine on an object of its own, so that it goes on after the object that asked for it is gone.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class IndependentCoroutineProcessor : public engine::Component {
 public:
  // Runs `routine` on a new runner object in the active scene, which is destroyed when the routine ends; the
  // runner does not survive scene loads, so unloading its scene ends the routine.
  static void StartCoroutineIndependent(engine::Routine routine);
  // Runs `routine` on this component, destroying its object when the routine ends.
  void StartCoroutineInternal(engine::Routine routine);

 private:
  engine::Routine RunThenDestroy(engine::Routine routine);
};
