// The look the shell's small popups share: a centred panel with a title, a message, a close cross and a row
// of buttons along its bottom, built with the interface widgets.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Palette.h"
#include "engine/Text.h"

namespace PopupLayout {

struct Panel {
  engine::GameObject& panel;
  engine::Text& title;
  engine::Text& message;
};

// A panel of the given height under `root` whose title and message show the translations of the two terms
// (an empty term leaves its text empty). References are valid while the popup lives.
Panel CreatePanel(engine::GameObject& root, float height, std::string_view titleTerm,
                  std::string_view messageTerm);
// A button on the panel's bottom row, `x` canvas units right of its centre, labelled with the translation of
// `labelTerm`.
engine::Button& AddButton(engine::GameObject& panel, std::string name, std::string_view labelTerm, float x,
                          engine::Color color = engine::palette::kBlue);
// The cross in the panel's top right corner; a light panel needs a darker circle than the default.
engine::Button& AddCloseButton(engine::GameObject& panel, engine::Color color = engine::palette::kChip);
// The text child of a button made by AddButton.
engine::Text& LabelOf(engine::Button& button);

}  // namespace PopupLayout
