// The like/dislike popup and its template.
#include "shell/Dialogs/PreRateDialog.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/RateHelper.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ConfirmDialog.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Asks whether the player likes the game and stores the answer. ShowIfNeed applies the conditions,
// while Show opens the popup regardless of them. Like and dislike both save the answer, log it to
// analytics and hide the popup; a dislike also opens a ConfirmDialog that offers to write a mail.
// The cross hides the popup without recording anything.
struct PreRateDialogStatics {
  engine::Handle<PreRateDialog> instance;
};

}  // namespace

void PreRateDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 760, "rate_popup_title", "prerate_popup_message");
    auto& dialog = root.AddComponent<PreRateDialog>();
    PopupLayout::AddButton(panel.panel, "Like", "prerate_popup_like", -200, engine::palette::kGreen)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnLikeClick(); });
    PopupLayout::AddButton(panel.panel, "Dislike", "prerate_popup_dislike", 200, engine::palette::kRed)
        .OnClick()
        .Subscribe(dialog, [&dialog] { dialog.OnDislikeClick(); });
    PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkClick(); });
  });
}

// Both conditions are only read here, so calling this again while they still hold shows the popup
// again.
void PreRateDialog::ShowIfNeed() {
  if (DataManager::NeedShowRateDialog() && !DataManager::UserRatedApp()) {
    Show();
  }
}

PreRateDialog* PreRateDialog::Show() {
  Register();
  PreRateDialog* dialog = BasePopup::ShowInternal<PreRateDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<PreRateDialogStatics>().instance = dialog;
  dialog->BaseView::ShowInternal();
  return dialog;
}

PreRateDialog* PreRateDialog::Instance() {
  return engine::Process::Current().State<PreRateDialogStatics>().instance.Get();
}

void PreRateDialog::OnLikeClick() {
  DataManager::SetUserLikeApp(true);
  AndroidIosFirebaseAnalyticsManager::LogUserLikedApp(true);
  HideInternal();
}

// The answer is saved and logged before the follow-up question opens, so it is kept whatever the
// player chooses there.
void PreRateDialog::OnDislikeClick() {
  DataManager::SetUserLikeApp(false);
  AndroidIosFirebaseAnalyticsManager::LogUserLikedApp(false);
  // ConfirmDialog shows its title and message as given, so they are translated here. The mail is
  // started only by yes; the null action makes no simply hide the question, and the omitted labels
  // fall back to "yes" and "no".
  ConfirmDialog::Show(
      engine::Localization::Translate("bad rate confirm popup title"),
      engine::Localization::Translate("bad rate confirm popup message"), [] { RateHelper::WriteEmail(); },
      nullptr);
  HideInternal();
}
