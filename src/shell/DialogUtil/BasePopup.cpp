// Popup shows with a one-shot finished handler, hides of the popup itself, and the per-frame back key.
#include "shell/DialogUtil/BasePopup.h"

#include "core/Console.h"
#include "engine/Input.h"
#include "shell/TouchBlocker.h"

namespace DialogUtil {

engine::Popup* BasePopup::ShowPopup(std::string_view name, std::function<void()> onShowingFinished) {
  engine::Popup* popup = engine::PopupManager::GetPopup(name);
  if (popup == nullptr) {
    Debugging::Console::LogError("popup with " + std::string(name) + " not found!");
    return nullptr;
  }
  // One-shot: the handler ends its own subscription, so a later show of the same object does not run it.
  auto subscription = std::make_shared<engine::Subscription>();
  *subscription = popup->OnShowFinished().Subscribe([subscription, onShowingFinished] {
    subscription->Unsubscribe();
    if (onShowingFinished) {
      onShowingFinished();
    }
  });
  // The blocker goes up the moment a transition starts, not only at the popup's next Update: a popup updated
  // earlier in the same frame must already see touches locked.
  for (engine::Event<>* started : {&popup->OnShowStarted(), &popup->OnHideStarted()}) {
    started->Subscribe(*popup, [] { TouchBlocker::RequestDisable(-1); });
  }
  popup->Show(false);
  return popup;
}

void BasePopup::HideInternal() {
  if (engine::Popup* own = popup_.Get()) {
    own->Hide(false);
  }
}

void BasePopup::OnBackPressed() {
  HideInternal();
}

bool BasePopup::IsNotVisible() const {
  const engine::Popup* own = popup_.Get();
  return own == nullptr || own->Visibility() == engine::VisibilityState::NotVisible;
}

void BasePopup::Update() {
  engine::Popup* own = popup_.Get();
  if (own == nullptr) {
    return;
  }
  if (own->IsAnimating()) {
    TouchBlocker::RequestDisable(-1);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::PopupManager::LastShownPopup() == own &&
      !TouchBlocker::IsLocked()) {
    OnBackPressed();
  }
}

}  // namespace DialogUtil
