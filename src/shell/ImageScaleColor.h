// Tweens the scale and the colour of the image on its object together, a number of times.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"

class ImageScaleColor : public engine::Component {
 public:
  // Stops the previous tweens and tweens the image's scale to `scale` and its colour to `colour` over
  // `duration`, each loop starting again from the start values (-1 loops: for ever). Nothing without an
  // image.
  void Init(engine::Vector2 scale, engine::Color colour, float duration, int loops);

 private:
  engine::Tween scaleTween_;
  engine::Tween colorTween_;
};
