// The reset confirmation popup and its template.
#include "shell/pack/ResetPackProgressConfirmDialog.h"

#include <utility>

#include "engine/Button.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Builds the reset popup from a registered template and connects its buttons to two actions given
// by the caller. Show registers the template, creates the dialog, records it as the latest one and
// then stores the actions; a button handler later runs the matching action and hides the popup.
// The latest dialog is held in process state, where Instance looks it up.
struct ResetConfirmStatics {
  engine::Handle<ResetPackProgressConfirmDialog> instance;
};

}  // namespace

void ResetPackProgressConfirmDialog::Register() {
  // Show calls this each time, so a template already registered under the name is left as it is.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    auto& dialog = root.AddComponent<ResetPackProgressConfirmDialog>();
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 760, "reset pack progress title", "reset pack progress message");
    PopupLayout::AddButton(panel.panel, "Yes", "yes", -200, engine::palette::kRed)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnYesClick(); });
    PopupLayout::AddButton(panel.panel, "No", "no", 200, engine::palette::kBlue)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnNoClick(); });
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(dialog, [&dialog] {
      dialog.OnCloseClick();
    });
  });
}

ResetPackProgressConfirmDialog* ResetPackProgressConfirmDialog::Show(std::function<void()> positiveAction,
                                                                     std::function<void()> negativeAction) {
  Register();
  auto* dialog = ShowInternal<ResetPackProgressConfirmDialog>(kName);
  if (dialog == nullptr) {
    // On failure neither action is kept or run, and Instance still gives what it gave before.
    return nullptr;
  }
  engine::Process::Current().State<ResetConfirmStatics>().instance = dialog;
  dialog->BaseView::ShowInternal();
  // Both actions are overwritten on each show, so an empty argument also clears one left from an
  // earlier show.
  dialog->positiveAction_ = std::move(positiveAction);
  dialog->negativeAction_ = std::move(negativeAction);
  return dialog;
}

ResetPackProgressConfirmDialog* ResetPackProgressConfirmDialog::Instance() {
  return engine::Process::Current().State<ResetConfirmStatics>().instance.Get();
}

void ResetPackProgressConfirmDialog::OnYesClick() {
  // Calling an empty std::function throws, and Show allows empty actions. The action runs before
  // the popup hides.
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
