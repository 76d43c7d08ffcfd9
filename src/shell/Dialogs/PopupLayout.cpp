// The shared popup panel.
#include "shell/Dialogs/PopupLayout.h"

#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "shell/FitLabelToWidth.h"

namespace PopupLayout {

namespace {

// Builds the parts shared by the popups: backdrop, panel, title, message, bottom buttons and close
// cross. CreatePanel comes first, and the panel it returns is the parent to pass to AddButton and
// AddCloseButton. Positions are fixed offsets from the panel's edges or centre, so only the height
// varies between popups.
constexpr float kWidth = 900;

// An empty term never reaches the translation lookup; it means that the caller sets the text
// later.
std::string TranslateOrEmpty(std::string_view term) {
  return term.empty() ? std::string() : engine::Localization::Translate(term);
}

}  // namespace

Panel CreatePanel(engine::GameObject& root, float height, std::string_view titleTerm,
                  std::string_view messageTerm) {
  // A dimmed backdrop that takes the taps around the panel, so nothing under the popup is reached.
  engine::RectTransform& shade = engine::Widgets::CreateElement(root, "Shade");
  shade.Stretch();
  shade.gameObject().AddComponent<engine::Image>().SetColor(engine::palette::Rgb(0x000000, 0.45F));
  engine::Image& panel = engine::Widgets::CreatePanel(root, "Panel", engine::palette::kBackgroundBottom);
  panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {kWidth, height});
  engine::Text& title =
      engine::Widgets::CreateText(panel.gameObject(), "Title", TranslateOrEmpty(titleTerm), {.fontSize = 64});
  // 900 - 300 = 600 units wide, which keeps a long title away from the cross in the corner.
  title.rectTransform().Place({0.5F, 1}, {0, -100}, {kWidth - 300, 120});
  engine::Text& message = engine::Widgets::CreateText(
      panel.gameObject(), "Message", TranslateOrEmpty(messageTerm), {.fontSize = 44, .bold = false});
  // The 420 units taken off the height leave room for the title and the button row: a panel of 760
  // has a message box of 340. The height must therefore stay above 420.
  message.rectTransform().Place({0.5F, 0.5F}, {0, 20}, {kWidth - 120, height - 420});
  return {panel.gameObject(), title, message};
}

engine::Button& AddButton(engine::GameObject& panel, std::string name, std::string_view labelTerm, float x,
                          engine::Color color) {
  engine::Button& button =
      engine::Widgets::CreateButton(panel, std::move(name), TranslateOrEmpty(labelTerm), {.color = color});
  // Two buttons at x = -200 and x = 200 have 400 units between centres, so 40 remain between them.
  engine::RectTransform::Of(button.gameObject()).Place({0.5F, 0}, {x, 120}, {360, 140});
  // A language's longer label shrinks to one line inside the button's rounded ends.
  engine::Text& label = LabelOf(button);
  label.rectTransform().SetSizeDelta({-48, label.rectTransform().SizeDelta().y});
  FitLabelToWidth::AddTo(label);
  return button;
}

engine::Button& AddCloseButton(engine::GameObject& panel, engine::Color color) {
  engine::Button& close =
      engine::Widgets::CreateButton(panel, "Close", "✕", {.sprite = "circle", .color = color});
  engine::RectTransform::Of(close.gameObject()).Place({1, 1}, {-36, -36}, {100, 100});
  return close;
}

// The button must have a text child, because the result is dereferenced without a check.
engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

}  // namespace PopupLayout
