// The panel's sprite look-ups.
#include "plant/PlantRewardParameters.h"

#include "core/Console.h"

namespace plant {

void ApplyRewardSprite(const std::vector<RewardParameter>& parameters, ResourceItem item,
                       engine::Image& image) {
  if (parameters.empty()) {
    Debugging::Console::LogError("Plant reward parameters is null or empty!");
    return;
  }
  for (const RewardParameter& parameter : parameters) {
    if (parameter.Item == item) {
      image.SetSprite(parameter.RewardSprite);
    }
  }
}

void ApplyInteractSprite(const std::vector<InteractParameter>& parameters, PlantInteractType type,
                         engine::Image& image) {
  if (parameters.empty()) {
    Debugging::Console::LogError("Plant interact parameters is null or empty!");
    return;
  }
  for (const InteractParameter& parameter : parameters) {
    if (parameter.InteractType == type) {
      image.SetSprite(parameter.InteractSprite);
      return;
    }
  }
}

std::vector<RewardParameter> DefaultRewardParameters() {
  return {{ResourceItem::Coin, "coin"},
          {ResourceItem::Oxygen, "oxygen"},
          {ResourceItem::Star, "star"},
          {ResourceItem::Rocket, "rocket"},
          {ResourceItem::Letter, "plant_hint_letter"},
          {ResourceItem::Word, "plant_hint_word"}};
}

std::vector<InteractParameter> DefaultInteractParameters() {
  return {{PlantInteractType::Sunbathing, "plant_sun"}, {PlantInteractType::Music, "plant_music"}};
}

}  // namespace plant
