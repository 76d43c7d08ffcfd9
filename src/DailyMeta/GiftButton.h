// The daily gift on the main menu: coins once per player day (the day turning at 03:00), growing over
// consecutive days.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class GiftButton : public engine::Component {
 public:
  // Builds the button under `slot`, which the menu places and sizes.
  static GiftButton& Build(engine::GameObject& slot);

  void OnClick();
  // Pays the day's gift when it is due and says what the next one will be.
  static void GiveDailyRewardIfNeeded();
};
