// Colours a label while its object is pressed.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerHandlers.h"
#include "engine/Text.h"

// The object needs a raycast target (its button's image) to receive the press.
class TextButtonChanger : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  void SetDefaultColor(engine::Color color) { defaultColor_ = color; }
  void SetSelectedColor(engine::Color color) { selectedColor_ = color; }
  void SetText(engine::Text* text) { text_ = text; }

  // The label takes the selected colour on a press and the default one on the release.
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 private:
  void Paint(engine::Color color) const;

  engine::Color defaultColor_{1, 1, 1, 1};
  engine::Color selectedColor_{1, 1, 1, 1};
  engine::Handle<engine::Text> text_;
};
