// Each behaviour forwards to the tutorial on the animator's object.
#include "game/TutorialStateBehaviours.h"

#include "engine/GameObject.h"
#include "game/BonusTutorial.h"
#include "game/FirstTutorial.h"
#include "game/FoundAccidentallyAppearedWordTutorial.h"
#include "game/PackWordTutorial.h"

namespace {

// Turns the entering or leaving of an animation state into a call on a tutorial component. Each
// handler hands On a tutorial type and a small lambda; On looks the component up on the animator's
// own object and runs the lambda on it. When the object has no such component, the event is
// dropped silently. No state is kept here, so the lookup is made anew at each event.
template <class Tutorial, class Action>
void On(engine::Animator& animator, Action action) {
  if (Tutorial* tutorial = animator.gameObject().GetComponent<Tutorial>()) {
    action(*tutorial);
  }
}

}  // namespace

void FirstTutorialStateBehaviour::OnStateEnter(engine::Animator& animator) {
  // The tutorial type must be written out because no parameter of On mentions it; the lambda's
  // type is deduced.
  On<FirstTutorial>(animator, [](FirstTutorial& t) { t.OnTutorialCompleted(); });
}

void FirstTutorialExitStateBehaviour::OnStateExit(engine::Animator& animator) {
  On<FirstTutorial>(animator, [](FirstTutorial& t) { t.OnTutorialExit(); });
}

void BonusTutorialHandAnimationToLetterBonusAnimationBehaviour::OnStateExit(engine::Animator& animator) {
  On<BonusTutorial>(animator, [](BonusTutorial& t) { t.OnFirstStateComplete(); });
}

// Differs from the letter handler only in its callback, which tells the tutorial which of the two
// steps has ended.
void BonusTutorialHandAnimationToWordBonusAnimationBehaviour::OnStateExit(engine::Animator& animator) {
  On<BonusTutorial>(animator, [](BonusTutorial& t) { t.OnSecondStateComplete(); });
}

void BonusTutorialAnimationBehaviour::OnStateExit(engine::Animator& animator) {
  On<BonusTutorial>(animator, [](BonusTutorial& t) { t.OnAnimatorDisappearenceStateExit(); });
}

void ExtraCoinsReceivedTutorialCompleteStateBehaviour::OnStateEnter(engine::Animator& animator) {
  On<FoundAccidentallyAppearedWordTutorial>(
      animator, [](FoundAccidentallyAppearedWordTutorial& t) { t.OnTutorialCompleted(); });
}

void ExtraCoinsReceivedTutorialExitStateBehaviour::OnStateExit(engine::Animator& animator) {
  On<FoundAccidentallyAppearedWordTutorial>(
      animator, [](FoundAccidentallyAppearedWordTutorial& t) { t.OnTutorialExit(); });
}

void PackWordTutorialCompleteStateBehaviour::OnStateEnter(engine::Animator& animator) {
  On<PackWordTutorial>(animator, [](PackWordTutorial& t) { t.OnTutorialCompleted(); });
}

void PackWordTutorialExitStateBehaviour::OnStateExit(engine::Animator& animator) {
  On<PackWordTutorial>(animator, [](PackWordTutorial& t) { t.OnTutorialExit(); });
}
