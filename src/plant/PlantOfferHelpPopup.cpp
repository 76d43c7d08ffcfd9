// The offer help popup and its template.
#include "plant/PlantOfferHelpPopup.h"

#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsOfferManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {

// Shows a help picture for the current plant offer. Register adds the template once and returns
// early on a repeated call. The picture is not fixed in the template: Show looks up the current
// offer's config each time and sets the sprite on the popup that ShowKept returns.
void PlantOfferHelpPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 1100, "Plants/plant_offer_popup_help_title", {});
    auto& popup = root.AddComponent<PlantOfferHelpPopup>();
    panel.message.gameObject().SetActive(false);
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    popup._offerImage = engine::Widgets::CreateImage(panel.panel, "Help", "");
    popup._offerImage->rectTransform().Place({0.5F, 0.5F}, {0, -40}, {800, 800});
    // The frame is a square of 800, so keeping the aspect stops pictures of another shape from
    // being stretched.
    popup._offerImage->SetPreserveAspect(true);
  });
}

void PlantOfferHelpPopup::Show() {
  if (PlantOfferHelpPopup* popup = ShowKept<PlantOfferHelpPopup>()) {
    const std::string offerId = PlantsOfferManager::Instance().GetCurrentPlantOfferId();
    const engine::Sprite* sprite =
        PlantsConfigManager::Instance()->GetPlantOfferConfig(offerId).PopupHelpSprite();
    // Set even when the offer has no help sprite, so the kept popup does not go on showing an
    // earlier offer's picture.
    popup->_offerImage->SetSprite(sprite != nullptr ? sprite->Name() : "");
  }
}

PlantOfferHelpPopup* PlantOfferHelpPopup::Instance() {
  return KeptInstance<PlantOfferHelpPopup>();
}

}  // namespace plant
