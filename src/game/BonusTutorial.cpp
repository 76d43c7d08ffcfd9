// The bonus tutorial's launch, steps and end.
#include "game/BonusTutorial.h"

#include <stdexcept>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Crashlytics.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "game/TutorialCopies.h"
#include "shell/PlatformMarkers.h"

namespace {

// Runs a two-step tutorial over copies of the two hint buttons, driven by a state field and an
// animator. ShowIfNeed opens the overlay and delays Launch, which makes the copies and aims the
// hand at the first. The step-complete calls then arm the next tap, OnClickTutorial turns that tap
// into an animator trigger and a new hand target, and the closing animation's exit cleans up.
// Update ties the hand's progress to the animator's time.
constexpr double kLaunchDelaySeconds = 0.35;

// The world position of the pivot marker inside `clone`, or none.
std::optional<engine::Vector2> MarkerPosition(engine::GameObject* clone) {
  if (clone == nullptr) {
    return std::nullopt;
  }
  // The search includes inactive children, so a hidden marker still gives its position.
  if (PivotMarker* marker = clone->GetComponentInChildren<PivotMarker>(true)) {
    return engine::RectTransform::Of(marker->gameObject()).Position();
  }
  return std::nullopt;
}

}  // namespace

bool BonusTutorial::WasShown() {
  return engine::Settings::Current().GetInt(kShownKey) == 1;
}

bool BonusTutorial::ShowIfNeed() {
  if (WasShown()) {
    return false;
  }
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(true);
  }
  Invoke("Launch", kLaunchDelaySeconds, [this] { Launch(); });
  // Written before Launch has run, so a tutorial broken off midway is not offered again.
  engine::Settings::Current().SetInt(kShownKey, 1);
  return true;
}

void BonusTutorial::Launch() {
  engine::GameObject* overlay = copies.Get();
  // A failure here is reported but does not stop the tutorial: the overlay is already open, and
  // the steps below still run so that it can be tapped through and closed.
  try {
    engine::GameObject* letter = TutorialCopies::FindWithTag(kLetterTag);
    engine::GameObject* word = TutorialCopies::FindWithTag(kWordTag);
    if (letter == nullptr || word == nullptr || overlay == nullptr) {
      throw std::runtime_error("The bonus tutorial found no hint button tagged " +
                               std::string(letter == nullptr ? kLetterTag : kWordTag));
    }
    _bonusLetterClone = &TutorialCopies::Copy(*letter, *overlay);
    _bonusWordClone = &TutorialCopies::Copy(*word, *overlay);
    // The copies' markers are read at once, so the copies are laid out now.
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
  } catch (const std::exception& e) {
    Debugging::Crashlytics::LogException(e);
  }
  if (ObjectTransformator* hand = handImage.Get()) {
    // Without a marker the hand's target is its own position, so it stays where it is.
    const engine::Vector2 own = engine::RectTransform::Of(hand->gameObject()).Position();
    hand->StartTransition(MarkerPosition(_bonusLetterClone.Get()).value_or(own), nullptr, 0, true);
  }
  // Taps do nothing in this state until OnFirstStateComplete moves it on.
  _state = State::Initial;
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("start appearence animation");
  }
}

void BonusTutorial::AimHand(engine::GameObject* clone, engine::Vector2 fallback) {
  if (ObjectTransformator* hand = handImage.Get()) {
    hand->StartTransition(MarkerPosition(clone).value_or(fallback), nullptr, 0, true);
  }
}

void BonusTutorial::OnFirstStateComplete() {
  _state = State::FirstStepCompleted;
  SettleHand();
}

void BonusTutorial::OnSecondStateComplete() {
  _state = State::SecondStepCompleted;
  SettleHand();
}

void BonusTutorial::SettleHand() {
  if (ObjectTransformator* hand = handImage.Get()) {
    // Full progress on both axes puts the hand at the end of its move, even if the last Update
    // fell short of it.
    hand->animationProgressX = hand->animationProgressY = 1;
  }
}

void BonusTutorial::OnClickTutorial() {
  engine::Animator* animator = tutorialAnimationController.Get();
  switch (_state) {
    case State::FirstStepCompleted:
      if (animator != nullptr) {
        animator->SetTrigger("go to second step");
      }
      // The hand gets its new target here, while its progress comes later from Update, once the
      // animator plays a hand state.
      AimHand(_bonusWordClone.Get(), kHandFallback);
      break;
    case State::SecondStepCompleted:
      if (animator != nullptr) {
        animator->SetTrigger("start disappearence animation");
      }
      // No clone means no marker, so the hand goes to the fallback point.
      AimHand(nullptr, kHandFallback);
      break;
    case State::Initial:
    case State::Finished:
      break;
  }
}

void BonusTutorial::OnAnimatorDisappearenceStateExit() {
  _state = State::Finished;
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(false);
  }
  // The copies belong to this run of the tutorial only; the real hint buttons are left alone.
  for (engine::Handle<engine::GameObject>* clone : {&_bonusLetterClone, &_bonusWordClone}) {
    if (engine::GameObject* object = clone->Get()) {
      engine::Destroy(*object);
    }
  }
  AndroidIosFirebaseAnalyticsManager::LogTutorialCompleted("bonus");
}

void BonusTutorial::Update() {
  // The hand's moves follow the playing state's time, as the state's animation would drive them.
  engine::Animator* animator = tutorialAnimationController.Get();
  ObjectTransformator* hand = handImage.Get();
  if (animator == nullptr || hand == nullptr) {
    return;
  }
  // In other states the progress is left untouched, which keeps the settled hand at its target.
  if (animator->IsInState("HandToLetter") || animator->IsInState("HandToWord") ||
      animator->IsInState("Disappearence")) {
    hand->animationProgressX = hand->animationProgressY = animator->NormalizedTime();
  }
}
