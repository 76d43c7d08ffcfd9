// Popup objects: show order, drawing order and destruction after hiding.
#include "engine/Popup.h"

#include "engine/GameObject.h"
#include "engine/PopupManager.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

namespace {

// Handles what a popup does at each visibility change. On Showing it takes the next number from a
// counter kept in the run's Process state and moves behind its siblings in draw order, and on
// NotVisible it destroys its own object. IsCovered compares those numbers across PopupManager's
// live popups.
struct PopupShowCounter {
  std::uint64_t shows = 0;
};

}  // namespace

Popup::Popup(std::string popupName)
    : AnimatedView(VisibilityState::NotVisible), popupName_(std::move(popupName)) {
  SetShowTransition({TransitionKind::Pop, 0.25, Ease::OutBack});
  SetHideTransition({TransitionKind::Fade, 0.2, Ease::OutQuad});
}

bool Popup::IsCovered() const {
  if (showOrder_ == 0) {
    return false;
  }
  for (const Popup* other : PopupManager::LivePopups()) {
    // Showing does not count, so this popup stays uncovered until the later one's show transition
    // has ended.
    if (other->ShowOrder() > showOrder_ && other->Visibility() == VisibilityState::Visible) {
      return true;
    }
  }
  return false;
}

void Popup::OnVisibilityChanged(VisibilityState visibility) {
  // Whether the popups below count as covered changes with it.
  detail::ForgetHitSnapshot();
  if (visibility == VisibilityState::Showing) {
    // Incremented before the read, so the first show gets 1 and 0 keeps meaning never shown.
    showOrder_ = ++Process::Current().State<PopupShowCounter>().shows;
    RectTransform::Of(gameObject()).SetAsLastSibling();
  } else if (visibility == VisibilityState::NotVisible) {
    Destroy(gameObject());
  }
  // Raised last, so subscribers already see the new show order.
  PopupManager::OnPopupAction().InvokeLoggingErrors();
}

}  // namespace engine
