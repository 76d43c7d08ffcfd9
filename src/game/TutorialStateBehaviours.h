// The small behaviours on the tutorials' animation states: each tells the tutorial component of the
// animator's object that its state was entered or left.
#pragma once

#include "engine/Animator.h"

// Entered: the first tutorial's demonstration has ended.
struct FirstTutorialStateBehaviour {
  static void OnStateEnter(engine::Animator& animator);
};
// Left: the first tutorial's closing has ended.
struct FirstTutorialExitStateBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
// Left: the hand reached the letter hint.
struct BonusTutorialHandAnimationToLetterBonusAnimationBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
// Left: the hand reached the word hint.
struct BonusTutorialHandAnimationToWordBonusAnimationBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
// Left: the bonus tutorial's closing has ended.
struct BonusTutorialAnimationBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
// Entered: the extra-coins tutorial waits for its tap.
struct ExtraCoinsReceivedTutorialCompleteStateBehaviour {
  static void OnStateEnter(engine::Animator& animator);
};
// Left: the extra-coins tutorial's closing has ended.
struct ExtraCoinsReceivedTutorialExitStateBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
// Entered: the pack-word tutorial waits for its tap.
struct PackWordTutorialCompleteStateBehaviour {
  static void OnStateEnter(engine::Animator& animator);
};
// Left: the pack-word tutorial's closing has ended.
struct PackWordTutorialExitStateBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
