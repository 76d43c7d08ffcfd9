// An avatar cell of the profile popup's choice page: pressing it answers the popup with its own pair.
#include "shell/SymbolHexButton.h"

#include "shell/Dialogs/ProfileDialog.h"

SymbolHexButton& SymbolHexButton::Create(engine::GameObject& parent, std::string name, float size) {
  SymbolHexButton& cell = Build<SymbolHexButton>(parent, std::move(name), size);
  auto& button = cell.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(cell.BackgroundImage());
  cell._button = &button;
  return cell;
}

void SymbolHexButton::Start() {
  if (engine::Button* button = _button.Get()) {
    button->OnClick().Subscribe(*this, [this] {
      if (ProfileDialog* dialog = ProfileDialog::Instance()) {
        dialog->OnHaxChosen(SymbolIndex(), BgIndex());
      }
    });
  }
}
