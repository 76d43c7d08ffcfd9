// The extra-coins tutorial's launch and end.
#include "game/FoundAccidentallyAppearedWordTutorial.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "game/TutorialCopies.h"
#include "shell/ResourceAnimator.h"
#include "shell/ResourceView.h"

namespace {

// The copy's child in the place of the live counter's centre point (the coin icon).
engine::RectTransform* CopiedCenterPoint(const ResourceView& counter, engine::GameObject& clone) {
  const engine::RectTransform* point = counter.ResourceCenterPoint();
  if (point == nullptr) {
    return nullptr;
  }
  for (engine::GameObject* child : clone.Children()) {
    if (child->Name() == point->gameObject().Name()) {
      return &engine::RectTransform::Of(*child);
    }
  }
  return nullptr;
}

}  // namespace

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
    // The copy shows the amount the live counter shows now, at its place and size, and counts on from there:
    // being the newest counter, it is where the extra word's coins fly.
    engine::GameObject& clone = TutorialCopies::Copy(counter->gameObject(), *overlay);
    auto& view = clone.AddComponent<ResourceView>();
    view.Setup(clone.GetComponentInChildren<engine::Text>(), CopiedCenterPoint(*counter, clone), false);
    view.Init(ResourceItem::Coin, counter->Quantity());
    _coinsWidgetClone = &clone;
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
