// The panel's sprite look-ups and reward texts.
#include "plant/PlantRewardParameters.h"

#include "core/Console.h"
#include "plant/PlantsDataManager.h"

namespace plant {

// Picks the sprites and texts that show an interaction's reward. The two Apply functions search a
// parameter list and put the match on an image, leaving the image as it was when nothing matches.
// ShowInteractReward reads the plant's current level and configuration, then fills the widgets it
// is given, using ApplyRewardSprite for the item. The Default functions supply lists to search.
void ApplyRewardSprite(const std::vector<RewardParameter>& parameters, ResourceItem item,
                       engine::Image& image) {
  if (parameters.empty()) {
    Debugging::Console::LogError("Plant reward parameters is null or empty!");
    return;
  }
  for (const RewardParameter& parameter : parameters) {
    if (parameter.Item == item) {
      // The loop goes on after a match, so with two entries for Coin the second one's sprite
      // stays.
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

void ShowInteractReward(const std::string& plantId, const std::vector<RewardParameter>& parameters,
                        const InteractRewardTexts& texts) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const PlantLevelConfig& levelConfig = config.GetPlantLevelConfig(plantId, data.GetPlant(plantId).Level);
  const ResourceItem item = config.GetPlantConfig(plantId).InteractResourceItemRewardType();
  // This is the same sum that CreditInteractReward adds, so the two must change together; 10 from
  // the level and 5 from the booster show as "+15".
  texts.oxygensRewardText->SetText(
      "+" + std::to_string(levelConfig.OxygenReward() + data.GetDailyBoosterBonusOxygens()));
  ApplyRewardSprite(parameters, item, *texts.resourcesImage);
  // The default list has no entry for None, so the image keeps its old sprite then; hiding the
  // content covers that.
  texts.resourcesRewardContent->SetActive(item != ResourceItem::None);
  texts.resourcesRewardText->SetText("+" + std::to_string(levelConfig.ResourceItemReward()));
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
