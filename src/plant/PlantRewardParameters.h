// The sprites the plant panel shows per reward item and per interaction type, as its layout sets them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "plant/PlantTypes.h"
#include "shell/ResourceItem.h"

namespace plant {

struct RewardParameter {
  ResourceItem Item = ResourceItem::None;
  std::string RewardSprite;
};

struct InteractParameter {
  PlantInteractType InteractType = PlantInteractType::Sunbathing;
  std::string InteractSprite;
};

// The sprite of the last parameter for `item` goes on `image`; an empty list logs the fault and leaves it.
void ApplyRewardSprite(const std::vector<RewardParameter>& parameters, ResourceItem item,
                       engine::Image& image);
// The sprite of the first parameter for `type`; an empty list logs the fault and leaves the image.
void ApplyInteractSprite(const std::vector<InteractParameter>& parameters, PlantInteractType type,
                         engine::Image& image);
// The oxygen and item an interaction of the plant at its level gives, as the waiting and reward stages show
// it.
struct InteractRewardTexts {
  engine::Text* oxygensRewardText = nullptr;
  engine::GameObject* resourcesRewardContent = nullptr;
  engine::Image* resourcesImage = nullptr;
  engine::Text* resourcesRewardText = nullptr;
};
// "+" with the oxygen (the booster's bonus included) and "+" with the item's amount; the item's part is shown
// unless the item is None.
void ShowInteractReward(const std::string& plantId, const std::vector<RewardParameter>& parameters,
                        const InteractRewardTexts& texts);
// The layout's lists: the coin, oxygen, star and hint sprites, and the sun and the note.
std::vector<RewardParameter> DefaultRewardParameters();
std::vector<InteractParameter> DefaultInteractParameters();

}  // namespace plant
