// The second message popup and its template.
#include "shell/Dialogs/SimpleSecretDialog.h"

#include "engine/LayoutUtility.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Waits.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Builds a popup with two texts and one OK button, and shows it on demand. Showing registers the
// template, creates the popup, remembers it in per-process state, fills its texts and queues a
// layout pass for the next frame. The OK click hides it.
struct SimpleSecretStatics {
  engine::Handle<SimpleSecretDialog> instance;
};

}  // namespace

void SimpleSecretDialog::Register() {
  // Lets Show call this every time; once the name is known, nothing is registered again.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 760, {}, {});
    auto& dialog = root.AddComponent<SimpleSecretDialog>();
    dialog.title = &panel.title;
    dialog.message = &panel.message;
    PopupLayout::AddButton(panel.panel, "Ok", "OK", 0).OnClick().Subscribe(dialog, [&dialog] {
      dialog.OnOkClick();
    });
  });
}

SimpleSecretDialog* SimpleSecretDialog::Show(std::string_view titleText, std::string_view messageText) {
  Register();
  SimpleSecretDialog* dialog = ShowInternal<SimpleSecretDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<SimpleSecretStatics>().instance = dialog;
  dialog->title->SetText(std::string(titleText));
  dialog->message->SetText(std::string(messageText));
  dialog->StartCoroutine(dialog->RebuildLayoutNextFrame());
  dialog->BaseView::ShowInternal();
  return dialog;
}

SimpleSecretDialog* SimpleSecretDialog::Instance() {
  return engine::Process::Current().State<SimpleSecretStatics>().instance.Get();
}

engine::Routine SimpleSecretDialog::RebuildLayoutNextFrame() {
  // Waits a frame, so the rebuild runs after Show has set both texts and shown the popup.
  co_await engine::NextFrame();
  engine::LayoutUtility::ForceRebuildLayoutImmediate();
}
