// The popup's template: a title, a message and a close button.
#include "plant/PlantCollectionUnlockedPopup.h"

#include "engine/PopupDatabase.h"
#include "plant/PlantPopups.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {

// Stores a builder under kName that lays out the panel, adds the component and wires the close
// button; Show and Instance then reach the popup through the kept-popup helpers.
void PlantCollectionUnlockedPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  // The lambda captures nothing, so the database can hold it after Register returns.
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 800, "Plants/plant_collection_unlocked_popup_title",
                                 "Plants/plant_collection_unlocked_popup_message");
    auto& popup = root.AddComponent<PlantCollectionUnlockedPopup>();
    // The handler captures the component by reference, so it must not run after the component is
    // gone.
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
  });
}

void PlantCollectionUnlockedPopup::Show() {
  ShowKept<PlantCollectionUnlockedPopup>();
}

PlantCollectionUnlockedPopup* PlantCollectionUnlockedPopup::Instance() {
  return KeptInstance<PlantCollectionUnlockedPopup>();
}

}  // namespace plant
