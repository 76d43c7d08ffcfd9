// The look the event buttons share over their face: a countdown pill along the bottom edge and a round place
// badge in the top left corner.
#pragma once

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/TimerText.h"

struct EventButtonFace {
  TimerText& timer;
  engine::GameObject& placeContainer;
  engine::Text& placeText;

  // Adds both under `face`; references are valid while `face` lives.
  static EventButtonFace Create(engine::GameObject& face);
};
