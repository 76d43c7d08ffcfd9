// The pressed colour of a button's label.
#include "shell/TextButtonChanger.h"

void TextButtonChanger::OnPointerDown(engine::PointerEventData& /*data*/) {
  Paint(selectedColor_);
}

void TextButtonChanger::OnPointerUp(engine::PointerEventData& /*data*/) {
  Paint(defaultColor_);
}

void TextButtonChanger::Paint(engine::Color color) const {
  if (engine::Text* text = text_.Get()) {
    text->SetColor(color);
  }
}
