// The reset confirmation popup and its template.
#include "shell/pack/ResetPackProgressConfirmDialog.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"

namespace {

namespace pal = engine::palette;

struct ResetConfirmStatics {
  engine::Handle<ResetPackProgressConfirmDialog> instance;
};

engine::Button& AddButton(engine::GameObject& parent, const char* name, std::string label,
                          engine::Color color, engine::Vector2 anchor, engine::Vector2 position,
                          engine::Vector2 size) {
  engine::Button& button = engine::Widgets::CreateButton(parent, name, std::move(label), {.color = color});
  engine::RectTransform::Of(button.gameObject()).Place(anchor, position, size);
  return button;
}

}  // namespace

void ResetPackProgressConfirmDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    auto& dialog = root.AddComponent<ResetPackProgressConfirmDialog>();
    engine::Image& panel = engine::Widgets::CreatePanel(root, "Panel", pal::kBoard);
    panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {860, 760});
    engine::Text& title = engine::Widgets::CreateText(
        panel.gameObject(), "Title", engine::Localization::Translate("reset pack progress title"),
        {.fontSize = 68});
    title.rectTransform().Place({0.5F, 1}, {0, -120}, {700, 120});
    engine::Text& message = engine::Widgets::CreateText(
        panel.gameObject(), "Message", engine::Localization::Translate("reset pack progress message"),
        {.fontSize = 46, .bold = false});
    message.rectTransform().Place({0.5F, 1}, {0, -320}, {740, 240});
    AddButton(panel.gameObject(), "Yes", engine::Localization::Translate("yes"), pal::kRed, {0.5F, 0},
              {-190, 130}, {320, 140})
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnYesClick(); });
    AddButton(panel.gameObject(), "No", engine::Localization::Translate("no"), pal::kBlue, {0.5F, 0},
              {190, 130}, {320, 140})
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnNoClick(); });
    AddButton(panel.gameObject(), "Close", "✕", pal::kChip, {1, 1}, {-20, -20}, {110, 110})
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnCloseClick(); });
  });
}

ResetPackProgressConfirmDialog* ResetPackProgressConfirmDialog::Show(std::function<void()> positiveAction,
                                                                     std::function<void()> negativeAction) {
  Register();
  auto* dialog = ShowInternal<ResetPackProgressConfirmDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<ResetConfirmStatics>().instance = dialog;
  dialog->BaseView::ShowInternal();
  dialog->positiveAction_ = std::move(positiveAction);
  dialog->negativeAction_ = std::move(negativeAction);
  return dialog;
}

ResetPackProgressConfirmDialog* ResetPackProgressConfirmDialog::Instance() {
  return engine::Process::Current().State<ResetConfirmStatics>().instance.Get();
}

void ResetPackProgressConfirmDialog::OnYesClick() {
  if (positiveAction_) {
    positiveAction_();
  }
  HideInternal();
}

void ResetPackProgressConfirmDialog::OnNoClick() {
  if (negativeAction_) {
    negativeAction_();
  }
  HideInternal();
}
