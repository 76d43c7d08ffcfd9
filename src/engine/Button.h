// A control that raises OnClick when pressed and released over it while interactable.
#pragma once

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  // Raised once per click, at the interface-events stage (before Update); a handler's exception is logged
  // and the others still run.
  Event<>& OnClick() { return onClick_; }

  // Raises OnClick as a click would, when the button is interactable.
  void Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
