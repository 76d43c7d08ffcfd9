// Pulses the alpha of the text label on its object: down to a level and back, a number of times.
#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

class TextFade : public engine::Component {
 public:
  void SetDuration(float seconds) { duration_ = seconds; }  // = 1 s, used when playing on awake
  void SetLoops(int loops) { loops_ = loops; }              // = -1 (for ever)
  void SetAlpha(float alpha) { alpha_ = alpha; }            // = 0.3, the lowest alpha
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }   // = false

  // Stops the previous pulse and tweens the label's alpha from 1 to the lowest alpha in fadeDuration / 2 and
  // back to 1 in fadeDuration / 2, the pair repeated `loops` times (-1: for ever). Nothing without a label.
  void Init(float fadeDuration, int loops);

 protected:
  // Starts a pulse with the set duration and loops when it plays on awake.
  void Awake() override;

 private:
  float duration_ = 1;
  int loops_ = -1;
  float alpha_ = 0.3F;
  bool playOnAwake_ = false;
  engine::Tween tween_;
};
