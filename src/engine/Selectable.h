// The base of the interface controls (button, slider, input field): interactable flag and the colour tint of
// its normal, highlighted, pressed and disabled looks.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Handle.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

namespace engine {

// Multipliers of the target graphic's colour per look; the defaults darken a pressed control and grey out a
// disabled one.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.95F, 0.95F, 0.95F, 1};  // the mouse is over it
  Color pressed{0.8F, 0.8F, 0.8F, 1};
  Color disabled{0.75F, 0.75F, 0.75F, 0.5F};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  // The control's own switch; true by default.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own switch and every CanvasGroup above it allow interaction, and it is active and enabled.
  bool IsInteractable() const;

  // The control's rectangle; valid while the object lives.
  RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

  // The graphic tinted by the state (the control's own Image when added by the widget builders).
  Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }

  // The look it has now: Disabled when not interactable, Pressed while the press it received is held,
  // Highlighted while the pointer is over it.
  SelectionState CurrentState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  // Sets the target graphic's state tint from CurrentState; the interface does it for every control before
  // each frame is drawn.
  void ApplyStateTint();

 protected:
  Selectable() = default;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Handle<Graphic> target_;
  ColorBlock colors_;
};

}  // namespace engine
