// The reward help popup and its template.
#include "plant/PlantHelpRewardPopup.h"

#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Extentions/ResourceItemExtensions.h"

namespace plant {

// Builds a popup once from a registered template and fills it anew for a plant each time it is
// shown. Register creates the widgets without reward texts; Show obtains the popup and passes the
// plant id to Init, which combines the plant's configuration with that of its current level. A
// second Register call does nothing, because the name is already known.
void PlantHelpRewardPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 900, "Plants/plant_help_reward_popup_title", {});
    auto& popup = root.AddComponent<PlantHelpRewardPopup>();
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    popup._rewardParameters = DefaultRewardParameters();
    // The panel's message text serves as the oxygen line. It is created without a term because
    // Init writes it.
    popup._oxygenText = panel.message;
    popup._oxygenText->rectTransform().Place({0.5F, 0.5F}, {0, 90}, {860, 180});
    engine::RectTransform& resources = engine::Widgets::CreateElement(panel.panel, "Resources");
    // The oxygen line spans 90 ± 90, from 0 to 180, and this block spans -120 ± 90, from -210 to
    // -30, so they stay 30 apart.
    resources.Place({0.5F, 0.5F}, {0, -120}, {860, 180});
    popup._resourcesContent = resources.gameObject();
    popup._resourcesImage = engine::Widgets::CreateImage(resources.gameObject(), "Icon", "");
    popup._resourcesImage->rectTransform().Place({0, 0.5F}, {50, 0}, {90, 90});
    popup._resourcesText =
        engine::Widgets::CreateText(resources.gameObject(), "Text", "", {.fontSize = 44, .bold = false});
    popup._resourcesText->rectTransform().Stretch(110, 0, 0, 0);
  });
}

void PlantHelpRewardPopup::Show(const std::string& plantId) {
  // Init is skipped when no popup is returned. Otherwise it runs at every show, so a kept popup
  // does not go on displaying the previous plant.
  if (PlantHelpRewardPopup* popup = ShowKept<PlantHelpRewardPopup>()) {
    popup->Init(plantId);
  }
}

PlantHelpRewardPopup* PlantHelpRewardPopup::Instance() {
  return KeptInstance<PlantHelpRewardPopup>();
}

void PlantHelpRewardPopup::Init(const std::string& plantId) {
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const PlantConfig& plantConfig = config.GetPlantConfig(plantId);
  // Amounts come from the plant's level at this moment, while the item type and the minutes come
  // from the plant's own configuration.
  const PlantLevelConfig& level =
      config.GetPlantLevelConfig(plantId, PlantsDataManager::Instance().GetPlant(plantId).Level);
  const ResourceItem item = plantConfig.InteractResourceItemRewardType();
  ApplyRewardSprite(_rewardParameters, item, *_resourcesImage);
  // Icon and text share this parent, so one switch hides both for a plant without an item. The old
  // text then stays in the hidden widget.
  _resourcesContent->SetActive(item != ResourceItem::None);
  if (item != ResourceItem::None) {
    // The arguments are amount, item name and minutes, in that order, and the localised term's
    // placeholders must match it.
    _resourcesText->SetText(engine::Localization::Format(
        "Plants/plant_help_reward_popup_resource_message", level.ResourceItemReward(),
        engine::Localization::Translate(
            Extentions::ResourceItemExtensions::GetRewardResourcesLocalizationName(item)),
        plantConfig.InteractMinutes()));
  }
  _oxygenText->SetText(engine::Localization::Format("Plants/plant_help_reward_popup_oxygen_message",
                                                    level.OxygenReward(), plantConfig.InteractMinutes()));
}

}  // namespace plant
