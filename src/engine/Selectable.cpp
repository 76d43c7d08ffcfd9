// Selectables follow the pointer's press and hover to pick their look, and ask the groups above whether
// they may react.
#include "engine/Selectable.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

// Turns pointer callbacks into two flags, pressed_ and hovered_, and works out the look from them
// on demand. CurrentState asks IsInteractable first, so a blocked control is Disabled whatever its
// flags say, and ApplyStateTint puts the matching colour on the target graphic. OnEnable and
// OnDisable add the control to and take it from the shared interface list.
bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) {
    return false;
  }
  for (const GameObject* object = &gameObject(); object != nullptr; object = object->Parent()) {
    if (const CanvasGroup* group = CanvasGroup::On(*object)) {
      if (!group->Interactable()) {
        return false;
      }
      // The group has already allowed interaction here; ignoring its parents ends the climb, so a
      // blocking group further up no longer counts.
      if (group->IgnoreParentGroups()) {
        break;
      }
    }
  }
  return true;
}

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) {
    return SelectionState::Disabled;
  }
  if (pressed_) {
    return SelectionState::Pressed;
  }
  return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  // A press that arrives while the control is blocked isn't remembered, so unblocking it mid-hold
  // doesn't show Pressed.
  pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
  pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
  hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
  hovered_ = false;
}

void Selectable::ApplyStateTint() {
  Graphic* target = target_.Get();
  if (target == nullptr) {
    return;
  }
  switch (CurrentState()) {
    case SelectionState::Normal:
      target->SetStateTint(colors_.normal);
      break;
    case SelectionState::Highlighted:
      target->SetStateTint(colors_.highlighted);
      break;
    case SelectionState::Pressed:
      target->SetStateTint(colors_.pressed);
      break;
    case SelectionState::Disabled:
      target->SetStateTint(colors_.disabled);
      break;
  }
}

void Selectable::OnEnable() {
  detail::Interface().selectables.emplace_back(this);
}

void Selectable::OnDisable() {
  // Both flags are cleared before tinting, so a control disabled mid-press can't keep that look or
  // return with it.
  pressed_ = false;
  hovered_ = false;
  ApplyStateTint();
  auto& selectables = detail::Interface().selectables;
  // Handles that no longer lead to a control are dropped in the same pass.
  std::erase_if(selectables, [this](const Handle<Selectable>& selectable) {
    return selectable.Get() == this || !selectable;
  });
}

}  // namespace engine
