// The popup's template: a title, a message and a close button.
#include "plant/PlantHelpPopup.h"

#include "engine/PopupDatabase.h"
#include "plant/PlantPopups.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {

// Registers a template that builds the popup on the root it is given, while Show and Instance use
// the shared kept-popup helpers. A repeated Register returns early, leaving the first template in
// place.
void PlantHelpPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 800, "Plants/plant_help_popup_title",
                                                        "Plants/plant_help_popup_message");
    auto& popup = root.AddComponent<PlantHelpPopup>();
    // The handler holds the popup by reference, so it must not run after the component is
    // destroyed.
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
  });
}

void PlantHelpPopup::Show() {
  ShowKept<PlantHelpPopup>();
}

PlantHelpPopup* PlantHelpPopup::Instance() {
  return KeptInstance<PlantHelpPopup>();
}

}  // namespace plant
