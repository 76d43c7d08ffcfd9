// The bonus tutorial: a hand points at the letter-hint button, then at the word-hint button, one tap each;
// stored as shown when it starts.
#pragma once

#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "shell/ObjectTransformator.h"

class BonusTutorial : public engine::Component {
 public:
  static constexpr const char* kShownKey = "IsBonusTutorialShowed";
  static constexpr std::string_view kLetterTag = "BonusLetter";
  static constexpr std::string_view kWordTag = "BonusWord";
  // Where the hand goes when a target has no marker, and at the end.
  static constexpr engine::Vector2 kHandFallback{100, 0};

  enum class State { Initial = 0, FirstStepCompleted = 1, SecondStepCompleted = 2, Finished = 3 };

  static bool WasShown();

  engine::Handle<engine::Animator> tutorialAnimationController;
  engine::Handle<engine::GameObject> container;
  // Where the copies of the hint buttons go: under the hand, above the backdrop.
  engine::Handle<engine::GameObject> copies;
  engine::Handle<ObjectTransformator> handImage;

  // Shows the overlay, launches 0.35 s later and stores the flag, when not shown yet; answers whether it did.
  bool ShowIfNeed();
  // A tap on the overlay: the next step once the hand has reached its target.
  void OnClickTutorial();
  void OnFirstStateComplete();
  void OnSecondStateComplete();
  // The closing animation has ended.
  void OnAnimatorDisappearenceStateExit();

  State CurrentState() const { return _state; }
  engine::GameObject* BonusLetterClone() const { return _bonusLetterClone.Get(); }
  engine::GameObject* BonusWordClone() const { return _bonusWordClone.Get(); }

 protected:
  void Update() override;

 private:
  void Launch();
  void AimHand(engine::GameObject* clone, engine::Vector2 fallback);
  // The hand's move has ended: it rests on its target.
  void SettleHand();

  State _state = State::Initial;
  engine::Handle<engine::GameObject> _bonusLetterClone;
  engine::Handle<engine::GameObject> _bonusWordClone;
};
