// The confirmation popup and its template.
#include "shell/Dialogs/ConfirmDialog.h"

#include <utility>

#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Shows a yes/no popup that runs at most one of two given actions. Show registers the template,
// creates the popup and fills in its texts and actions; a button click then passes through Answer,
// which clears both actions, hides the popup and runs the chosen one. The process state keeps a
// handle to the dialog shown last, so a second show replaces what Instance returns.
struct ConfirmDialogStatics {
  engine::Handle<ConfirmDialog> instance;
};

// A given label is translated too, so callers pass a term: an empty one for the yes button gives
// the translation of "yes".
std::string ButtonLabel(std::string_view given, std::string_view fallbackTerm) {
  return engine::Localization::Translate(given.empty() ? fallbackTerm : given);
}

}  // namespace

void ConfirmDialog::Register() {
  // Lets Show call this every time while the template is added only once.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 760, {}, {});
    auto& dialog = root.AddComponent<ConfirmDialog>();
    dialog.title = &panel.title;
    dialog.message = &panel.message;
    engine::Button& yesButton =
        PopupLayout::AddButton(panel.panel, "Yes", "yes", -200, engine::palette::kGreen);
    yesButton.OnClick().Subscribe(dialog, [&dialog] { dialog.OnYesClick(); });
    dialog.yes = &PopupLayout::LabelOf(yesButton);
    engine::Button& noButton = PopupLayout::AddButton(panel.panel, "No", "no", 200, engine::palette::kRed);
    noButton.OnClick().Subscribe(dialog, [&dialog] { dialog.OnNoClick(); });
    dialog.no = &PopupLayout::LabelOf(noButton);
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(dialog, [&dialog] {
      dialog.OnCloseClick();
    });
  });
}

ConfirmDialog* ConfirmDialog::Show(std::string_view titleText, std::string_view messageText,
                                   std::function<void()> positiveAction, std::function<void()> negativeAction,
                                   std::string_view yesStr, std::string_view noStr) {
  Register();
  // When this fails, the actions are dropped without being run, so a caller that depends on an
  // answer must check for nullptr.
  ConfirmDialog* dialog = ShowInternal<ConfirmDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<ConfirmDialogStatics>().instance = dialog;
  // Sends the screen hit; the call above, despite the shared name, is the template that creates
  // the popup.
  dialog->BaseView::ShowInternal();
  dialog->_positiveAction = std::move(positiveAction);
  dialog->_negativeAction = std::move(negativeAction);
  // Title and message are shown as given, unlike the button labels, so the caller translates them.
  dialog->title->SetText(std::string(titleText));
  dialog->message->SetText(std::string(messageText));
  dialog->yes->SetText(ButtonLabel(yesStr, "yes"));
  dialog->no->SetText(ButtonLabel(noStr, "no"));
  return dialog;
}

ConfirmDialog* ConfirmDialog::Instance() {
  return engine::Process::Current().State<ConfirmDialogStatics>().instance.Get();
}

void ConfirmDialog::OnYesClick() {
  // The action is moved out of the member before Answer clears both, otherwise it would be lost.
  // On a second tap the member is already empty, and nothing runs.
  Answer(std::exchange(_positiveAction, nullptr));
}

void ConfirmDialog::OnNoClick() {
  Answer(std::exchange(_negativeAction, nullptr));
}

void ConfirmDialog::Answer(std::function<void()> action) {
  // One answer per show: a second tap while the popup hides must not run an action again.
  _positiveAction = nullptr;
  _negativeAction = nullptr;
  // Hiding starts before the action runs, so an action that opens another popup does so with this
  // one already closing.
  HideInternal();
  if (action) {
    action();
  }
}
