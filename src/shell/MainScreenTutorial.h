// The one-time hint of the main menu: an overlay points at a pack tile's play button, lifted above it and
// pulsing, until the player presses play. Stored as shown when it appears.
#pragma once

#include <functional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Subscription.h"
#include "shell/pack/PackTile.h"

class MainScreenTutorial : public engine::Component {
 public:
  static constexpr const char* kShownKey = "IsMainScreenTutorialShowed";

  // False once the first-level tutorial or this hint was shown; otherwise the remote first-start switch.
  static bool NeedShowOnFirstStart();
  // The stored flag: the integer 1; anything else reads "not shown".
  static bool WasShown();
  static void SetWasShown(bool shown);

  engine::Handle<engine::Animator> tutorialAnimationController;
  engine::Handle<engine::GameObject> container;

  // Points at `packTile`'s play button; `onCompleteAction` (optional) runs when the hint has gone.
  void Show(PackTile& packTile, std::function<void()> onCompleteAction);
  // A click on the overlay: dismisses the hint only once more than the first pack is unlocked.
  void OnClick();
  // The disappearance animation's state was left.
  void OnTutorialExit();

  bool IsDisappearing() const { return _isDisappearingInProgress; }

  // The hint on the menu's canvas, hidden.
  static MainScreenTutorial& Build(engine::GameObject& parent);

 private:
  void OnPlayClicked();

  bool _isDisappearingInProgress = false;
  engine::Handle<PackTile> _packTile;
  std::function<void()> _onCompleteAction;
  engine::Subscription playListener_;
};

// On the hint's disappearance state: its exit ends the hint.
struct MainMenuDisappearenceBehaviour {
  static void OnStateExit(engine::Animator& animator);
};
