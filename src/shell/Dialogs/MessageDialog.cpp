// The message popup and its template.
#include "shell/Dialogs/MessageDialog.h"

#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Shows a title and a message with a single OK button that hides the popup. The template is
// registered on the first Show and its texts are filled in on each one, while a handle in the
// process state remembers the popup shown last.
struct MessageDialogStatics {
  engine::Handle<MessageDialog> instance;
};

}  // namespace

void MessageDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    // No terms are passed, so both texts start empty; Show supplies them already translated.
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 760, {}, {});
    auto& dialog = root.AddComponent<MessageDialog>();
    dialog.title = &panel.title;
    dialog.message = &panel.message;
    PopupLayout::AddButton(panel.panel, "Ok", "OK", 0).OnClick().Subscribe(dialog, [&dialog] {
      dialog.OnOkClick();
    });
  });
}

MessageDialog* MessageDialog::Show(std::string_view titleText, std::string_view messageText) {
  Register();
  MessageDialog* dialog = ShowInternal<MessageDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  // A later Show replaces this handle, so Instance then no longer leads to the earlier popup.
  engine::Process::Current().State<MessageDialogStatics>().instance = dialog;
  dialog->title->SetText(std::string(titleText));
  dialog->message->SetText(std::string(messageText));
  dialog->BaseView::ShowInternal();
  return dialog;
}

MessageDialog* MessageDialog::Instance() {
  return engine::Process::Current().State<MessageDialogStatics>().instance.Get();
}
