// Shrinking a label's font until its text fits on one line.
#include "shell/FitLabelToWidth.h"

FitLabelToWidth& FitLabelToWidth::AddTo(engine::Text& label) {
  auto& fit = label.gameObject().AddComponent<FitLabelToWidth>();
  fit._label = &label;
  fit._fullSize = label.FontSize();
  return fit;
}

void FitLabelToWidth::LateUpdate() {
  if (_label->GetText() == _fitted) {
    return;
  }
  _fitted = _label->GetText();
  _label->SetFontSize(_fullSize);
  const float room = _label->rectTransform().Size().x;
  // Glyph widths round, so a text scaled to the room can still be a little too wide: step down again.
  for (int step = 0; step < 4; ++step) {
    const float needed = _label->PreferredWidth();
    if (needed <= room || needed <= 0) {
      break;
    }
    _label->SetFontSize(_label->FontSize() * room / needed * 0.98F);
  }
}
