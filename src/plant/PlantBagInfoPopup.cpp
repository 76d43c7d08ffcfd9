// The chances popup and its template.
#include "plant/PlantBagInfoPopup.h"

#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantPopups.h"
#include "plant/PlantProbabilityRarityView.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {

// Registers the popup's template once, then fills the kept popup anew at each Show. The template
// makes an empty column and stores it with the title; Init later reads the current bag and puts
// one view per rarity row into that column. The config manager must exist by then, since Init
// dereferences its instance.
void PlantBagInfoPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1000, {}, {});
    auto& popup = root.AddComponent<PlantBagInfoPopup>();
    popup._titleText = panel.title;
    // Only the title and the rows are used here, so the panel's message is switched off.
    panel.message.gameObject().SetActive(false);
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    engine::RectTransform& rows = engine::Widgets::CreateElement(panel.panel, "Rows");
    rows.Place({0.5F, 0.5F}, {0, -110}, {800, 560});
    auto& column = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(16);
    column.SetChildForceExpandWidth(true);
    popup._content = rows.gameObject();
  });
}

void PlantBagInfoPopup::Show() {
  // Init runs only when ShowKept hands back a popup.
  if (PlantBagInfoPopup* popup = ShowKept<PlantBagInfoPopup>()) {
    popup->Init();
  }
}

PlantBagInfoPopup* PlantBagInfoPopup::Instance() {
  return KeptInstance<PlantBagInfoPopup>();
}

void PlantBagInfoPopup::Init() {
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  const std::string bagId = PlantsDataManager::Instance().GetCurrentPlantBagId();
  // The popup is kept between showings, so the rows of the last one would otherwise stay beside
  // the new ones.
  for (engine::GameObject* child : _content->Children()) {
    engine::Destroy(*child);
  }
  for (const PlantBagRarityConfig* row : config.GetPlantBagRarityConfigsById(bagId)) {
    PlantProbabilityRarityView::Create(*_content).Init(*row);
  }
  // The translated bag name is put into the title's own pattern.
  _titleText->SetText(engine::Localization::Format(
      "Plants/plant_bag_info_popup_title",
      engine::Localization::Translate(config.GetPlantBagConfig(bagId).LocalizationPopupKey())));
}

}  // namespace plant
