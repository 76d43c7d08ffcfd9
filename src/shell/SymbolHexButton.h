// An avatar cell of the profile popup's choice page: pressing it answers the popup with its own pair.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/SymbolHex.h"

class SymbolHexButton : public SymbolHex {
 public:
  // A cell `size` wide under `parent`, pressable over its background; valid while the object lives.
  static SymbolHexButton& Create(engine::GameObject& parent, std::string name, float size);

  engine::Button* Button() const { return _button.Get(); }

 protected:
  // Wires the button to ProfileDialog::OnHaxChosen with this cell's indexes at the time of the press.
  void Start() override;

 private:
  engine::Handle<engine::Button> _button;
};
