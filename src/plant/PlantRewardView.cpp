// The drawn plant's view.
#include "plant/PlantRewardView.h"

#include "engine/LayoutElement.h"
#include "engine/Widgets.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {

// Builds and fills a card for one plant: a coloured background, a looping video and an experience
// number. Create makes the widgets and stores handles to them in the view; Init then fills them
// from the plant's configuration and current level. Init dereferences those handles, so it needs a
// view that Create has set up. The video reaches the screen through the raw image, which takes the
// player as its source.
PlantRewardView& PlantRewardView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantRewardView");
  root.SetSizeDelta({320, 420});
  auto& element = root.gameObject().AddComponent<engine::LayoutElement>();
  // Axis 0 is the width and axis 1 the height, repeating the 320 by 420 size for a parent layout.
  element.SetPreferredSize(0, 320);
  element.SetPreferredSize(1, 420);
  auto& view = root.gameObject().AddComponent<PlantRewardView>();
  view._rarityImage = engine::Widgets::CreatePanel(root.gameObject(), "Rarity", {1, 1, 1, 1}, "tile");
  view._rarityImage->rectTransform().Stretch(0, 80, 0, 0);
  // The placement rows move the picture within this frame.
  engine::RectTransform& frame = engine::Widgets::CreateElement(root.gameObject(), "Frame");
  frame.Place({0.5F, 1}, {0, -20}, {300, 300});
  engine::RectTransform& picture = engine::Widgets::CreateElement(frame.gameObject(), "Plant");
  picture.SetSizeDelta({300, 300});
  view._plantImage = picture.gameObject().AddComponent<engine::RawImage>();
  // The picture takes no raycasts, so it does not catch taps itself.
  view._plantImage->SetRaycastTarget(false);
  view._videoPlayer = picture.gameObject().AddComponent<engine::VideoPlayer>();
  view._videoPlayer->SetLooping(true);
  view._plantImage->SetPlayer(view._videoPlayer.Get());
  view._experienceText = engine::Widgets::CreateText(root.gameObject(), "Experience", "", {.fontSize = 48});
  view._experienceText->rectTransform().Place({0.5F, 0}, {0, 0}, {300, 80});
  return view;
}

void PlantRewardView::Init(const std::string& plantId, int experience) {
  plantId_ = plantId;
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const int level = data.GetPlant(plantId).Level;
  const PlantConfig& plantConfig = config.GetPlantConfig(plantId);
  // The placement is looked up by plant, level and this view's name, so the same plant can sit
  // differently here than in another view.
  const PlantVideoScaleConfig& placement = config.GetPlantVideoScaleConfig(plantId, level, "PlantRewardView");
  engine::RectTransform& rect = _plantImage->rectTransform();
  rect.SetAnchoredPosition({placement.Position.x, placement.Position.y});
  rect.SetPivot({placement.Pivot.x, placement.Pivot.y});
  rect.SetLocalScale({placement.Scale.x, placement.Scale.y});
  // Target and clip are set before Play, so playback starts with this plant's texture and idle
  // clip.
  _videoPlayer->SetTargetTexture(plantConfig.RewardRenderTexture());
  _videoPlayer->SetClip(data.GetPlantVideoClipAsset(plantId, level, PlantGraphicType::Idle));
  _videoPlayer->Play();
  // Replaces the white that Create gave the panel.
  _rarityImage->SetColor(config.GetPlantRarityConfig(plantConfig.RarityType()).RewardCardColor());
  _experienceText->SetText(std::to_string(experience));
}

}  // namespace plant
