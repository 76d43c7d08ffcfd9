// A splash that loops for ever: each animator of its object and children receives "DoSplashAnimation" in
// turn, with a wait between them and a longer one after the last.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

class SplashSequenceAnimation : public engine::Component {
 public:
  float WaitInBetween = 0.15F;  // scaled seconds after each animator's trigger
  float WaitInEnd = 0.5F;       // scaled seconds after the last, before the animators are collected again

 protected:
  void Start() override;

 private:
  engine::Routine Sequence();
};
