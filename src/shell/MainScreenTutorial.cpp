// The main-menu hint: its flag, its show and its end.
#include "shell/MainScreenTutorial.h"

#include <memory>
#include <utility>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/RCManager.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "shell/MainMenuFeatures.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Runs a one-time hint that darkens the menu and lifts one pack tile above the dark layer. Show
// keeps the tile, starts the appearance and records the hint as shown; a press on the tile's play
// button, or on the dark layer once that is allowed, starts the disappearance. The clean-up is not
// done on the press: the animator reaches OnTutorialExit through OnStateExit when the
// disappearance state ends. In between, _isDisappearingInProgress makes further presses do
// nothing.
constexpr float kAppearSeconds = 0.35F;

std::shared_ptr<engine::AnimatorController> Controller() {
  auto controller = std::make_shared<engine::AnimatorController>("MainScreenTutorial");
  controller->AddTrigger("appearance").AddTrigger("disappearance");
  controller->AddState("Hidden", 1.0F);
  controller->AddState("Appearance", kAppearSeconds);
  controller->AddState("Shown", 1.0F);
  // The exit callback sits on this state so that the overlay and the tile's raised sorting last
  // until the animation has played out.
  controller->AddState("Disappearance", kAppearSeconds).OnExit(&MainMenuDisappearenceBehaviour::OnStateExit);
  controller->AddState("Closed", 1.0F);
  // Starting from any state lets the hint appear again from Closed, which has no transition of its
  // own.
  controller->AddAnyStateTransition("Appearance").WhenTrigger("appearance");
  controller->AddTransition("Appearance", "Shown").AtExitTime(1);
  controller->AddTransition("Shown", "Disappearance").WhenTrigger("disappearance");
  controller->AddTransition("Disappearance", "Closed").AtExitTime(1);
  return controller;
}

}  // namespace

bool MainScreenTutorial::NeedShowOnFirstStart() {
  // Having seen the first-level tutorial counts as having seen this hint; the remote switch
  // matters only to players who have seen neither.
  if (MainMenuFeatures::Current().FirstTutorialWasShown() || WasShown()) {
    return false;
  }
  return RCManager::GetBool(RCManager::NEED_SHOW_MAIN_SCREEN_TUTORIAL_ON_FIRST_START);
}

bool MainScreenTutorial::WasShown() {
  return engine::Settings::Current().GetInt(kShownKey) == 1;
}

void MainScreenTutorial::SetWasShown(bool shown) {
  engine::Settings::Current().SetInt(kShownKey, shown ? 1 : 0);
}

void MainScreenTutorial::Show(PackTile& packTile, std::function<void()> onCompleteAction) {
  _packTile = &packTile;
  _onCompleteAction = std::move(onCompleteAction);
  // One listener per tile, however often the hint is shown.
  playListener_ = packTile.OnPlayClickedEvent().Subscribe([this] { OnPlayClicked(); });
  // The animator lives on this object, which Build leaves inactive, so it is activated before the
  // trigger is set.
  gameObject().SetActive(true);
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(true);
  }
  // Lifts the tile over the dark layer so that it stands out and can be pressed; OnTutorialExit
  // undoes both this and the animation.
  packTile.PrioritizeCanvasSorting();
  packTile.StartPlayButtonAnimation();
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("appearance");
  }
  // Recorded on appearance rather than on closing, so quitting with the hint open does not bring
  // it back at the next start.
  SetWasShown(true);
}

void MainScreenTutorial::OnPlayClicked() {
  if (_isDisappearingInProgress) {
    return;
  }
  _isDisappearingInProgress = true;
  if (engine::Animator* animator = tutorialAnimationController.Get()) {
    animator->SetTrigger("disappearance");
  }
}

void MainScreenTutorial::OnClick() {
  // While the last unlocked pack is the first one (index 0), presses on the dark layer are ignored
  // and the player has to use the tile's play button. With a later pack unlocked, a press anywhere
  // on the layer closes the hint.
  if (!_isDisappearingInProgress && PacksDataManager::LastUnlockedPackIndex() != 0) {
    OnPlayClicked();
  }
}

void MainScreenTutorial::OnTutorialExit() {
  if (engine::GameObject* overlay = container.Get()) {
    overlay->SetActive(false);
  }
  // The tile is looked up again because it may have been destroyed while the hint was closing.
  if (PackTile* tile = _packTile.Get()) {
    tile->ResetCanvasSortingToDefault();
    tile->StopPlayButtonAnimation();
  }
  playListener_ = {};
  _isDisappearingInProgress = false;
  // The stored action is emptied before it runs, so it runs at most once for each Show.
  if (std::function<void()> action = std::exchange(_onCompleteAction, nullptr)) {
    action();
  }
  gameObject().SetActive(false);
  AndroidIosFirebaseAnalyticsManager::LogTutorialCompleted("main");
}

MainScreenTutorial& MainScreenTutorial::Build(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "Main screen tutorial");
  root.Stretch();
  auto& tutorial = root.gameObject().AddComponent<MainScreenTutorial>();
  engine::RectTransform& overlay = engine::Widgets::CreateElement(root.gameObject(), "Container");
  overlay.Stretch();
  overlay.gameObject().AddComponent<engine::Image>().SetColor(engine::palette::Rgb(0x000000, 0.6F));
  // The dark layer fills the screen and is a button itself, so presses beside the tile end in
  // OnClick instead of reaching the menu below.
  overlay.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
      tutorial, [&tutorial] { tutorial.OnClick(); });
  engine::Text& caption = engine::Widgets::CreateText(
      overlay.gameObject(), "Caption", engine::Localization::Translate("main_screen_tutorial_caption"),
      {.fontSize = 56});
  caption.rectTransform().Place({0.5F, 0}, {0, 520}, {940, 200});
  // Keeps the caption from taking presses meant for the dark layer behind it.
  caption.SetRaycastTarget(false);
  tutorial.container = &overlay.gameObject();
  auto& animator = root.gameObject().AddComponent<engine::Animator>();
  animator.SetController(Controller());
  tutorial.tutorialAnimationController = &animator;
  // The overlay and the root are switched off separately, and Show has to switch both on again.
  overlay.gameObject().SetActive(false);
  root.gameObject().SetActive(false);
  return tutorial;
}

// Finds the hint on the animator's own object, so the two components must stay together there;
// without the hint, the exit does nothing.
void MainMenuDisappearenceBehaviour::OnStateExit(engine::Animator& animator) {
  if (auto* tutorial = animator.gameObject().GetComponent<MainScreenTutorial>()) {
    tutorial->OnTutorialExit();
  }
}
