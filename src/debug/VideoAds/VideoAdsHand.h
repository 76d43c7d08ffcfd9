// The clip's artificial hand: its press animation and whether it is pressed, which the board's cells read.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class VideoAdsHand : public engine::Component {
 public:
  // The tag the cells find the hand by.
  static constexpr const char* kTag = "VideoAdsHand";

  void SetHandPressAnimator(engine::Animator* animator) { HandPressAnimator = animator; }
  engine::Animator* GetHandPressAnimator() const { return HandPressAnimator.Get(); }

  // Fire "Need press" and "Need unpress" on the hand's animator; without one they do nothing.
  void StartPressAnimation();
  void StartUnpressAnimation();
  void SetPressed(bool value) { pressed = value; }
  bool Pressed() const { return pressed; }

 private:
  engine::Handle<engine::Animator> HandPressAnimator;
  bool pressed = false;
};
