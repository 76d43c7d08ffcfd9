// Queued popups from scene data, and their hide by name.
#include "shell/ShowPopupBehaviour.h"

#include <deque>
#include <string>

#include "engine/GameObject.h"
#include "engine/PopupManager.h"
#include "engine/Process.h"
#include "engine/Text.h"

namespace {

// The popups waiting to be shown one at a time, and the one shown from the queue now.
struct PopupQueueState {
  // Handles rather than pointers, because a popup can be destroyed while it waits.
  std::deque<engine::Handle<engine::Popup>> waiting;
  engine::Handle<engine::Popup> current;
};

// Advances the queue by one popup if the current one is gone or not visible. Enqueue calls it for
// each new popup and every popup shown from here calls it again when its hide finishes, so the
// queue runs on without a timer.
void ShowNext() {
  PopupQueueState& queue = engine::Process::Current().State<PopupQueueState>();
  if (engine::Popup* current = queue.current.Get();
      current != nullptr && current->Visibility() != engine::VisibilityState::NotVisible) {
    return;
  }
  // Entries destroyed while waiting are dropped until one can be shown; when none is left, the
  // queue simply ends up empty.
  while (!queue.waiting.empty()) {
    engine::Handle<engine::Popup> next = queue.waiting.front();
    queue.waiting.pop_front();
    if (engine::Popup* popup = next.Get(); popup != nullptr && !popup->IsDestroying()) {
      queue.current = next;
      popup->OnHideFinished().Subscribe(*popup, [] { ShowNext(); });
      popup->Show(false);
      return;
    }
  }
}

// With nothing showing, the new popup is shown within this call; otherwise it waits behind the
// earlier ones.
void Enqueue(engine::Popup& popup) {
  engine::Process::Current().State<PopupQueueState>().waiting.emplace_back(&popup);
  ShowNext();
}

// Only the first label whose object has this name takes the text; without a match the popup keeps
// its template's text.
void SetLabel(engine::Popup& popup, std::string_view labelName, std::string_view text) {
  for (engine::Text* label : popup.gameObject().GetComponentsInChildren<engine::Text>(true)) {
    if (label->gameObject().Name() == labelName) {
      label->SetText(std::string(text));
      return;
    }
  }
}

}  // namespace

void ShowPopupBehaviour::ShowPopup(int index) {
  // The range is tested before the name, so the list is not read outside its bounds.
  if (index < 0 || static_cast<std::size_t>(index) >= popupsData.size() || popupsData[index].Name.empty()) {
    return;
  }
  const PopupData& entry = popupsData[index];
  ShowPopup(entry.Name, entry.Title, entry.Message);
}

void ShowPopupBehaviour::ShowPopup(std::string_view popupName, std::string_view title,
                                   std::string_view message) {
  engine::Popup* popup = engine::PopupManager::GetPopup(popupName);
  if (popup == nullptr) {
    return;
  }
  // Remembered even while it waits, so that HidePopup without a name can still reach it.
  m_popup = popup;
  // Both texts are set before queueing, because Enqueue may show the popup at once.
  SetLabel(*popup, "Title", title);
  SetLabel(*popup, "Message", message);
  Enqueue(*popup);
}

// Leaves m_popup alone, so HidePopup without a name does not act on popups queued this way.
void ShowPopupBehaviour::ShowQueuedPopup(std::string_view popupName) {
  if (engine::Popup* popup = engine::PopupManager::GetPopup(popupName)) {
    Enqueue(*popup);
  }
}

void ShowPopupBehaviour::HidePopup(std::string_view popupName) {
  engine::Popup* last = nullptr;
  for (engine::Popup* popup : engine::PopupManager::LivePopups()) {
    const bool shown = popup->Visibility() == engine::VisibilityState::Visible ||
                       popup->Visibility() == engine::VisibilityState::Showing;
    // Several popups may share a name: with show orders 3 and 7, the one with 7 is hidden. Waiting
    // popups are not shown yet and are passed over.
    if (shown && popup->PopupName() == popupName &&
        (last == nullptr || popup->ShowOrder() > last->ShowOrder())) {
      last = popup;
    }
  }
  if (last != nullptr) {
    last->Hide(false);
  }
}

void ShowPopupBehaviour::HidePopup() {
  engine::Popup* popup = m_popup.Get();
  if (popup == nullptr) {
    return;
  }
  if (popup->Visibility() == engine::VisibilityState::NotVisible) {
    engine::Destroy(&popup->gameObject());  // still waiting in the queue: it must not show later
  } else {
    popup->Hide(false);
  }
}
