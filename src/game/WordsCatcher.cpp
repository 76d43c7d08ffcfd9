// The words catcher's modes and its show animation.
#include "game/WordsCatcher.h"

#include "engine/GameObject.h"

// Plays a timed show animation on request and switches three images between two looks.
// LaunchShowAnimation sets the progress flag and fires the trigger; the state machine then runs
// through its show and disappearance states, and leaving the latter calls OnAnimationComplete,
// which restores the default look and clears the flag. The controller is built once and shared, so
// its callback finds the catcher through the animator's object instead of capturing one.
std::shared_ptr<const engine::AnimatorController> WordsCatcher::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    const auto complete = [](engine::Animator& animator) {
      if (auto* catcher = animator.gameObject().GetComponent<WordsCatcher>()) {
        catcher->OnAnimationComplete();
      }
    };
    auto made = std::make_shared<engine::AnimatorController>("Words catcher");
    made->AddTrigger("ShowCatcher");
    made->AddState("Idle", 0.0F);
    made->AddState("Show", 0.6F);
    made->AddState("Dissapeared", 0.4F).OnExit(complete);
    made->AddAnyStateTransition("Show").WhenTrigger("ShowCatcher");
    made->AddTransition("Show", "Dissapeared").AtExitTime(1);
    made->AddTransition("Dissapeared", "Idle").AtExitTime(1);
    return made;
  }();
  return controller;
}

void WordsCatcher::Setup(engine::Image* shadow, engine::Image* innerDark, engine::Image* innerLight) {
  shadowObject = shadow;
  innerPartDarkObject = innerDark;
  innerPartLightObject = innerLight;
}

void WordsCatcher::Start() {
  inProgress_ = false;
  // LaunchShowAnimation triggers through this handle, so Start has to run before it.
  _animatorController = GetComponent<engine::Animator>();
}

void WordsCatcher::LaunchShowAnimation() {
  inProgress_ = true;
  if (engine::Animator* animator = _animatorController.Get()) {
    animator->SetTrigger("ShowCatcher");
  }
}

void WordsCatcher::OnAnimationComplete() {
  ApplyDefaultMode();
  inProgress_ = false;
}

void WordsCatcher::ApplyDefaultMode() {
  SetMode(false);
}

void WordsCatcher::ApplyTutorialMode() {
  SetMode(true);
}

void WordsCatcher::SetMode(bool tutorial) {
  // Each image is tested separately, so a missing one does not keep the others from switching.
  for (engine::Image* dark : {shadowObject.Get(), innerPartDarkObject.Get()}) {
    if (dark != nullptr) {
      dark->gameObject().SetActive(!tutorial);
    }
  }
  if (engine::Image* light = innerPartLightObject.Get()) {
    light->gameObject().SetActive(tutorial);
  }
}
