// The chance row.
#include "plant/PlantProbabilityRarityView.h"

#include <cmath>

#include "engine/LayoutElement.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "lang/NumberText.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {

// Builds a row for one rarity and fills it from the configs and the current bag. Create lays out
// the widgets with empty texts, and Init must follow to set the colours, the name and the chance.
PlantProbabilityRarityView& PlantProbabilityRarityView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantProbabilityRarityView");
  root.SetSizeDelta({800, 110});
  root.gameObject().AddComponent<engine::LayoutElement>().SetPreferredSize(1, 110);
  auto& view = root.gameObject().AddComponent<PlantProbabilityRarityView>();
  view._rarityImage = engine::Widgets::CreateImage(root.gameObject(), "Rarity", "circle");
  view._rarityImage->rectTransform().Place({0, 0.5F}, {20, 0}, {70, 70});
  view._rarityText = engine::Widgets::CreateText(
      root.gameObject(), "Name", "", {.fontSize = 44, .alignment = engine::TextAnchor::MiddleLeft});
  view._rarityText->rectTransform().Place({0, 0.5F}, {120, 0}, {420, 100});
  view._probabilityImage = engine::Widgets::CreatePanel(root.gameObject(), "Chance", {1, 1, 1, 1}, "pill");
  view._probabilityImage->rectTransform().Place({1, 0.5F}, {-10, 0}, {200, 80});
  view._probabilityText = engine::Widgets::CreateText(view._probabilityImage->gameObject(), "Text", "",
                                                      {.fontSize = 44, .color = {0.15F, 0.15F, 0.2F, 1}});
  view._probabilityText->rectTransform().Stretch();
  return view;
}

void PlantProbabilityRarityView::Init(const PlantBagRarityConfig& bagRarity) {
  const PlantRarityConfig& rarity =
      PlantsConfigManager::Instance()->GetPlantRarityConfig(bagRarity.PlantRarityType());
  // The rarity's main colour goes on both the circle and the pill behind the chance, so the two
  // match.
  _rarityImage->SetColor(rarity.MainColor());
  _probabilityImage->SetColor(rarity.MainColor());
  _rarityText->SetText(engine::Localization::Translate(rarity.LocalizationKey()));
  PlantsDataManager& data = PlantsDataManager::Instance();
  // The argument gives only the rarity; the bag is the one current at this moment. A row does not
  // follow a later change of bag until Init is called again.
  const float percent =
      data.GetPlantBagRewardProbabilityPercent(data.GetCurrentPlantBagId(), bagRarity.PlantRarityType());
  // Halves go to the even neighbour: 12.5 reads 12, 13.5 reads 14.
  const auto whole = static_cast<int>(std::nearbyint(percent));
  // Each row is rounded by itself, so the rows of a bag need not add up to 100: three chances of
  // 33.3 read 33 each, 99 in all.
  _probabilityText->SetText(lang::NumberText::ToString(whole) + "%");
}

}  // namespace plant
