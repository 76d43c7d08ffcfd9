// The extra-coins tutorial: when the player first finds a dictionary word that is not a level word, the coin
// counter is shown highlighted over the overlay; a tap closes it. Stored as shown when it starts.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class FoundAccidentallyAppearedWordTutorial : public engine::Component {
 public:
  static constexpr const char* kShownKey = "IsExtraCoinsTutorialShowed";

  static bool WasShown();

  engine::Handle<engine::Animator> tutorialAnimationController;
  engine::Handle<engine::GameObject> container;

  // Shows the overlay, launches after `delay` seconds and stores the flag, when not shown yet; answers
  // whether it did.
  bool ShowIfNeed(float delay);
  // A tap on the overlay: closes it once its animation has ended.
  void OnClickTutorial();
  void OnTutorialCompleted() { _isComplete = true; }
  // The closing animation has ended.
  void OnTutorialExit();

  bool IsComplete() const { return _isComplete; }
  engine::GameObject* CoinsWidgetClone() const { return _coinsWidgetClone.Get(); }

 private:
  void Launch();

  bool _isComplete = false;
  engine::Handle<engine::GameObject> _coinsWidgetClone;
};
