// The take-reward stage.
#include "plant/PlantInteractRewardView.h"

#include "game/GameSound.h"
#include "plant/PlantsDataManager.h"

namespace plant {

void PlantInteractRewardView::SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts) {
  SetUpFade(fade, content);
  _oxygenImage = parts.oxygenImage;
  _oxygensRewardText = parts.oxygensRewardText;
  _resourcesRewardContent = parts.resourcesRewardContent;
  _resourcesImage = parts.resourcesImage;
  _resourcesRewardText = parts.resourcesRewardText;
}

void PlantInteractRewardView::Init(const std::string& plantId, bool active, bool fade) {
  ShowFadeFromHidden(active, fade);
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const PlantLevelConfig& levelConfig = config.GetPlantLevelConfig(plantId, data.GetPlant(plantId).Level);
  const ResourceItem item = config.GetPlantConfig(plantId).InteractResourceItemRewardType();
  _oxygensRewardText->SetText(
      "+" + std::to_string(levelConfig.OxygenReward() + data.GetDailyBoosterBonusOxygens()));
  ApplyRewardSprite(_rewardParameters, item, *_resourcesImage);
  _resourcesRewardContent->SetActive(item != ResourceItem::None);
  _resourcesRewardText->SetText("+" + std::to_string(levelConfig.ResourceItemReward()));
}

void PlantInteractRewardView::SelectClick() {
  onSelectButtonClicked_.InvokeLoggingErrors();
  GameSound::Play(gameObject(), _clickSoundData);
  _canvasGroupFade->Clear();
}

}  // namespace plant
