// The pack-word tutorial: an overlay that appears and waits for a tap. Nothing in the game starts it.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class PackWordTutorial : public engine::Component {
 public:
  static constexpr const char* kShownKey = "IsPackWordTutorialShowed";

  enum class State { Initial = 0, AnimationInProgress = 1, WaitForAction = 2, Disappeared = 3 };

  static bool WasShown();

  engine::Handle<engine::Animator> tutorialAnimationController;
  engine::Handle<engine::GameObject> container;
  // Raised when the closing animation has ended.
  engine::Event<> TutorialFinishedEvent;

  bool InProgress() const { return _state == State::AnimationInProgress || _state == State::WaitForAction; }
  State CurrentState() const { return _state; }

  // Shows the overlay, launches 0.1 s later and stores the flag, when not shown and not animating; answers
  // whether it did.
  bool ShowIfNeed();
  // A tap on the overlay: closes it while it waits.
  void OnClickTutorial();
  void OnTutorialCompleted() { _state = State::WaitForAction; }
  // The closing animation has ended.
  void OnTutorialExit();

 private:
  void Launch();

  State _state = State::Initial;
};
