// The closed-collection notice and its template.
#include "plant/PlantCollectionLockedPopup.h"

#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {
namespace {

// Shows a notice with a single message, the oxygen amount that opens the collection. Show
// registers the template if needed, opens the popup and stores a handle to it in the process
// state, where Instance looks it up. Init then writes the amount from the remote configuration
// into the message.
struct PlantCollectionLockedPopupStatics {
  engine::Handle<PlantCollectionLockedPopup> instance;
};

}  // namespace

void PlantCollectionLockedPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 700, kTitleTerm, {});
    auto& popup = root.AddComponent<PlantCollectionLockedPopup>();
    // The panel's message was created empty because its text needs a number that Init supplies.
    popup._conditionText = &panel.message;
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    // Does the same as the close button.
    PopupLayout::AddButton(panel.panel, "Ok", "OK", 0).OnClick().Subscribe(popup, [&popup] {
      popup.CloseClick();
    });
  });
}

void PlantCollectionLockedPopup::Show() {
  Register();
  PlantCollectionLockedPopup* popup = ShowInternal<PlantCollectionLockedPopup>(kName);
  // On failure the stored handle is left as it was.
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<PlantCollectionLockedPopupStatics>().instance = popup;
  popup->Init();
}

PlantCollectionLockedPopup* PlantCollectionLockedPopup::Instance() {
  return engine::Process::Current().State<PlantCollectionLockedPopupStatics>().instance.Get();
}

void PlantCollectionLockedPopup::Init() {
  // A remote text that is no integer reads as 0, as the notice has always shown it.
  _conditionText->SetText(engine::Localization::Format(
      kConditionTerm, RCManager::GetInt(RCManagerKeys::PLANTS_COLLECTION_CONDITION_OXYGENS, 0)));
}

}  // namespace plant
