// The words catcher: a ring whose show animation plays on demand, drawn dark by default and lit in tutorial
// mode.
#pragma once

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class WordsCatcher : public engine::Component {
 public:
  // The catcher's animator states: idle, the show triggered by "ShowCatcher", and the disappearance after it.
  static std::shared_ptr<const engine::AnimatorController> Controller();

  void Setup(engine::Image* shadow, engine::Image* innerDark, engine::Image* innerLight);
  void LaunchShowAnimation();
  // Shadow and dark inner part shown, light inner part hidden.
  void ApplyDefaultMode();
  // The opposite of the default mode.
  void ApplyTutorialMode();
  // The show animation has completed, or its disappearance state was left.
  void OnAnimationComplete();

  bool InProgress() const { return inProgress_; }

 protected:
  void Start() override;

 private:
  void SetMode(bool tutorial);

  engine::Handle<engine::Image> shadowObject;
  engine::Handle<engine::Image> innerPartDarkObject;
  engine::Handle<engine::Image> innerPartLightObject;
  engine::Handle<engine::Animator> _animatorController;
  bool inProgress_ = false;
};
