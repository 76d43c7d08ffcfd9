// The extra-coins tutorial's launch and end.
#include "game/FoundAccidentallyAppearedWordTutorial.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "game/TutorialCopies.h"
#include "shell/ResourceAnimator.h"
#include "shell/ResourceView.h"

bool FoundAccidentallyAppearedWordTutorial::WasShown() {
  return engine::Settings::Current().GetInt(kShownKey) == 1;
}

bool FoundAccidentallyAppearedWordTutorial::ShowIfNeed(float delay) {
  if (WasShown()) {
    return false;
  }
  _isComplete = false;
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(true);
  }
  Invoke("Launch", delay, [this] { Launch(); });
  engine::Settings::Current().SetInt(kShownKey, 1);
  return true;
}

void FoundAccidentallyAppearedWordTutorial::Launch() {
  ResourceView* counter = ResourceAnimator::GetActualResourceView(ResourceItem::Coin);
  engine::GameObject* overlay = container.Get();
  if (counter != nullptr && overlay != nullptr) {
    // The copy shows the amount the live counter shows now, at its place and size.
    _coinsWidgetClone = &TutorialCopies::Copy(counter->gameObject(), *overlay);
  }
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("appearence");
  }
}

void FoundAccidentallyAppearedWordTutorial::OnClickTutorial() {
  if (!_isComplete) {
    return;
  }
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("disappearence");
  }
}

void FoundAccidentallyAppearedWordTutorial::OnTutorialExit() {
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(false);
  }
  if (engine::GameObject* clone = _coinsWidgetClone.Get()) {
    engine::Destroy(*clone);
  }
  AndroidIosFirebaseAnalyticsManager::LogTutorialCompleted("extra_coins");
}
