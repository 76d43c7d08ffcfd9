// The consent popup, its template and its once-per-show answer.
#include "shell/Dialogs/GDPRDialog.h"

#include <utility>

#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Asks the player for consent and hands the outcome to a callback. Show builds the popup from its
// template, replaces the texts it was given and stores the callback. Both buttons, the cross and a
// disable then lead to Answer, which takes the callback out of the dialog, so the first of them
// decides. The process state holds a handle to the dialog shown last, which the static queries
// read.
struct GDPRDialogStatics {
  engine::Handle<GDPRDialog> instance;
};

}  // namespace

void GDPRDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1000, "gdpr_popup_title", "gdpr_popup_message");
    auto& dialog = root.AddComponent<GDPRDialog>();
    dialog.title = &panel.title;
    dialog.message = &panel.message;
    PopupLayout::AddButton(panel.panel, "Agree", "gdpr_popup_agree", -200, engine::palette::kGreen)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnAgreeClick(); });
    PopupLayout::AddButton(panel.panel, "Disagree", "gdpr_popup_disagree", 200, engine::palette::kChip)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnDisagreeClick(); });
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkClick(); });
  });
}

GDPRDialog* GDPRDialog::Show(std::string_view titleText, std::string_view messageText,
                             ConsentAction consentAction) {
  Register();
  GDPRDialog* dialog = ShowInternal<GDPRDialog>(kName);
  if (dialog == nullptr) {
    // Nobody can answer a question that is not shown; the loading sequence must not wait for ever.
    if (consentAction) {
      consentAction(std::nullopt);
    }
    return nullptr;
  }
  engine::Process::Current().State<GDPRDialogStatics>().instance = dialog;
  if (!titleText.empty()) {
    dialog->title->SetText(std::string(titleText));
  }
  if (!messageText.empty()) {
    dialog->message->SetText(std::string(messageText));
  }
  dialog->_consentAction = std::move(consentAction);
  dialog->BaseView::ShowInternal();
  return dialog;
}

GDPRDialog* GDPRDialog::Instance() {
  return engine::Process::Current().State<GDPRDialogStatics>().instance.Get();
}

// True also when the dialog is gone, so a caller waiting for the question to close is not held up
// by a destroyed popup.
bool GDPRDialog::IsNotVisible() {
  const GDPRDialog* last = Instance();
  return last == nullptr || last->BasePopup::IsNotVisible();
}

// If the base hide already disabled the popup, OnDisable has taken the callback and the Answer
// here finds nothing to run.
void GDPRDialog::HideInternal() {
  BasePopup::HideInternal();
  Answer(std::nullopt);
}

// Covers a popup that goes away without a click; after agree or disagree the callback is already
// empty.
void GDPRDialog::OnDisable() {
  Answer(std::nullopt);
}

void GDPRDialog::Answer(std::optional<bool> answer) {
  // Cleared before the call, so that a hide the callback causes (or the hide below) cannot answer twice.
  ConsentAction action = std::exchange(_consentAction, nullptr);
  if (answer.has_value()) {
    // The qualified call skips this class's override, which would only lead back into Answer.
    BasePopup::HideInternal();
  }
  if (action) {
    action(answer);
  }
}
