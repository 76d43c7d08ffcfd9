// Builders of the plant screen's stages that other screens draw too.
#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "plant/PlantInteractWaitingView.h"

namespace plant {

struct PlantInteractWaitingLook {
  // The twin that puts the reward preview above the countdown on a green panel.
  bool modify = false;
  bool useRewardedVideo = true;
  // A button of the caller's that serves as the stage's close button; null: the stage's own collapse button.
  engine::Button* closeButton = nullptr;
};

// The waiting stage over the whole of `rect`.
PlantInteractWaitingView& BuildPlantInteractWaitingView(engine::GameObject& rect,
                                                        const PlantInteractWaitingLook& look);

}  // namespace plant
