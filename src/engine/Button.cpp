// A button's click.
#include "engine/Button.h"

namespace engine {

void Button::Press() {
  if (IsInteractable()) {
    onClick_.InvokeLoggingErrors();
  }
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  Press();
}

}  // namespace engine
