// Popup objects: show order, drawing order and destruction after hiding.
#include "engine/Popup.h"

#include "engine/GameObject.h"
#include "engine/Process.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

struct PopupShowCounter {
  std::uint64_t shows = 0;
};

}  // namespace

Popup::Popup(std::string popupName)
    : AnimatedView(VisibilityState::NotVisible), popupName_(std::move(popupName)) {
  SetShowTransition({TransitionKind::Pop, 0.25, Ease::OutBack});
  SetHideTransition({TransitionKind::Fade, 0.2, Ease::OutQuad});
}

void Popup::OnVisibilityChanged(VisibilityState visibility) {
  if (visibility == VisibilityState::Showing) {
    showOrder_ = ++Process::Current().State<PopupShowCounter>().shows;
    RectTransform::Of(gameObject()).SetAsLastSibling();
  } else if (visibility == VisibilityState::NotVisible) {
    Destroy(gameObject());
  }
}

}  // namespace engine
