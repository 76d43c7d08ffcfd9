// The pack-word tutorial's steps.
#include "game/PackWordTutorial.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/Settings.h"

namespace {

// Runs the overlay through its states: ShowIfNeed starts the appearance, OnTutorialCompleted makes
// it wait, a tap triggers the closing animation, and OnTutorialExit hides it and raises the
// finished event. Taps before the waiting state are ignored.
constexpr double kLaunchDelaySeconds = 0.1;

}  // namespace

bool PackWordTutorial::WasShown() {
  return engine::Settings::Current().GetInt(kShownKey) == 1;
}

bool PackWordTutorial::ShowIfNeed() {
  if (WasShown() || _state == State::AnimationInProgress) {
    return false;
  }
  _state = State::AnimationInProgress;
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(true);
  }
  Invoke("Launch", kLaunchDelaySeconds, [this] { Launch(); });
  // Stored at the start, so a tutorial broken off halfway still counts as shown.
  engine::Settings::Current().SetInt(kShownKey, 1);
  return true;
}

void PackWordTutorial::Launch() {
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("appearence");
  }
}

void PackWordTutorial::OnClickTutorial() {
  if (_state != State::WaitForAction) {
    return;
  }
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("disappearence");
  }
}

void PackWordTutorial::OnTutorialExit() {
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(false);
  }
  // Set before the event is raised, so listeners already see InProgress() as false.
  _state = State::Disappeared;
  AndroidIosFirebaseAnalyticsManager::LogTutorialCompleted("pack_word_tutorial");
  TutorialFinishedEvent.InvokeLoggingErrors();
}
