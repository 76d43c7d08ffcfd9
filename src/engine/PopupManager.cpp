// Popup objects from templates, the live list, the last shown popup and the placeholder of a missing one.
#include "engine/PopupManager.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"

namespace engine {

namespace {

// Makes popups from their templates under one shared canvas and answers questions about those
// alive. The canvas handle and the action event live in the run's Process state, so Process::Reset
// drops both. No list of popups is stored: each query scans the existing objects through
// LivePopups and reads their visibility and show order. A name without a template yields a
// placeholder built here by hand.
struct PopupCanvasState {
  Handle<GameObject> canvas;
  Event<> popupAction;
};

// Closes the placeholder of a missing popup on the back key while it is the last shown popup.
class MissingPopup final : public Component {
 protected:
  void Update() override {
    auto* popup = GetComponent<Popup>();
    // Visible leaves out the pop-in, so the key does nothing until the show transition has ended.
    if (popup != nullptr && popup->Visibility() == VisibilityState::Visible &&
        Input::GetKeyDown(KeyCode::Escape) && PopupManager::LastShownPopup() == popup) {
      popup->Hide();
    }
  }
};

void ShowPlaceholder(std::string_view popupName) {
  GameObject& root = GameObject::Create(std::string(popupName), &PopupManager::PopupCanvas());
  RectTransform::Of(root).Stretch();
  auto& dim = root.AddComponent<Image>();
  dim.SetColor({0, 0, 0, 0.6F});
  Popup& popup = root.AddComponent<Popup>(std::string(popupName));
  root.AddComponent<MissingPopup>();
  // The click callback holds a handle rather than a reference, so it does nothing once the popup
  // is gone.
  Handle<Popup> handle(popup);
  root.AddComponent<Button>().OnClick().Subscribe(popup, [handle] {
    if (handle) {
      handle->Hide();
    }
  });

  GameObject& panel = GameObject::Create("Panel", &root);
  RectTransform::Of(panel).Place({0.5F, 0.5F}, {0, 0}, {840, 360});
  panel.AddComponent<Image>().SetColor({1, 0, 1, 1});
  GameObject& label = GameObject::Create("Message", &panel);
  // Insets of 40 on each side leave 760 by 280 of the 840 by 360 panel for the text.
  RectTransform::Of(label).Stretch(40, 40, 40, 40);
  auto& text = label.AddComponent<Text>();
  text.SetText("Popup \"" + std::string(popupName) + "\" is missing");
  text.SetColor({1, 1, 1, 1});
  text.SetFontSize(48);

  // Shown only after the whole tree is built, because showing raises OnPopupAction and subscribers
  // may look at it.
  popup.Show();
}

}  // namespace

Popup* PopupManager::GetPopup(std::string_view popupName) {
  if (!PopupDatabase::Contains(popupName)) {
    Log::Error("GetPopup: the popup database has no popup named '" + std::string(popupName) +
               "'; register its template with PopupDatabase::Register");
    ShowPlaceholder(popupName);
    return nullptr;
  }
  GameObject* root = Templates::Instantiate(PopupDatabase::TemplateName(popupName), &PopupCanvas());
  return root != nullptr ? root->GetComponent<Popup>() : nullptr;
}

std::vector<Popup*> PopupManager::LivePopups() {
  std::vector<Popup*> live;
  for (Popup* popup : FindObjectsOfType<Popup>(true)) {
    // A popup hidden this frame can still be found until the frame ends; dropping it here also
    // keeps it out of IsCovered, LastShownPopup and VisiblePopupsCount.
    if (!popup->IsDestroying()) {
      live.push_back(popup);
    }
  }
  return live;
}

Popup* PopupManager::LastShownPopup() {
  Popup* last = nullptr;
  for (Popup* popup : LivePopups()) {
    const VisibilityState visibility = popup->Visibility();
    const bool shown = visibility == VisibilityState::Showing || visibility == VisibilityState::Visible;
    // With order 3 hiding and orders 2 and 1 Visible, 3 is passed over and 2 is returned.
    if (shown && (last == nullptr || popup->ShowOrder() > last->ShowOrder())) {
      last = popup;
    }
  }
  return last;
}

int PopupManager::VisiblePopupsCount() {
  int count = 0;
  // Covered popups are counted as well, since their state stays Visible.
  for (const Popup* popup : LivePopups()) {
    const VisibilityState visibility = popup->Visibility();
    count += visibility == VisibilityState::Showing || visibility == VisibilityState::Visible ? 1 : 0;
  }
  return count;
}

Event<>& PopupManager::OnPopupAction() {
  return Process::Current().State<PopupCanvasState>().popupAction;
}

GameObject& PopupManager::PopupCanvas() {
  PopupCanvasState& state = Process::Current().State<PopupCanvasState>();
  // The canvas goes away with its scene, so a lost or dying one is replaced by a new one on the
  // next call.
  if (GameObject* canvas = state.canvas.Get(); canvas != nullptr && !canvas->IsDestroying()) {
    return *canvas;
  }
  GameObject& canvas = GameObject::Create("PopupCanvas");
  auto& layer = canvas.AddComponent<Canvas>();
  layer.SetSortingOrder(kPopupCanvasSortingOrder);
  state.canvas = canvas;
  return canvas;
}

}  // namespace engine
