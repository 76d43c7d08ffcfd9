// The daily completion popup: its template, the time in its message and its way home.
#include "game/CompleteDailyGameDialog.h"

#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "game/EndGameNeighbours.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/MainDialog.h"
#include "shell/TimeUtils.h"

namespace {

// Fills the popup for a solved daily level and leads the player back to the menu. Show makes sure
// the template is registered, creates the popup, stores it in per-process state for Instance, and
// writes the formatted time before the view appears. The OK button and the back button both end in
// OnOkClick, which is the way out.
struct CompleteDailyGameStatics {
  engine::Handle<CompleteDailyGameDialog> instance;
};

}  // namespace

void CompleteDailyGameDialog::Register() {
  // A name already in the database is left alone, which is why Show can call this each time.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 700, "solve N game to play daily game title", "");
    auto& dialog = root.AddComponent<CompleteDailyGameDialog>();
    dialog.message = &panel.message;
    engine::Button& ok = PopupLayout::AddButton(panel.panel, "OK", "OK", 0, engine::palette::kGreen);
    ok.OnClick().Subscribe(dialog, [&dialog] { dialog.OnOkClick(); });
  });
}

CompleteDailyGameDialog* CompleteDailyGameDialog::Show(float seconds,
                                                       std::function<void()> onShowingFinished) {
  Register();
  auto* dialog = ShowInternal<CompleteDailyGameDialog>(kName, std::move(onShowingFinished));
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<CompleteDailyGameStatics>().instance = dialog;
  if (engine::Text* text = dialog->message.Get()) {
    text->SetText(engine::Localization::Format("Complete daily pack message", TimeUtils::ToString(seconds)));
  }
  // The view is shown only after the text is set, so the popup comes up with its time already in
  // place.
  dialog->BaseView::ShowInternal();
  return dialog;
}

CompleteDailyGameDialog* CompleteDailyGameDialog::Instance() {
  return engine::Process::Current().State<CompleteDailyGameStatics>().instance.Get();
}

void CompleteDailyGameDialog::OnOkClick() {
  // The popup goes first, then the menu is shown, and the ad check runs last, on top of the
  // finished change of screen.
  HideInternal();
  MainDialog::Show(false);
  EndGameNeighbours::Current().ShowInterstitialAdIfNeeded(kInterstitialPlacement);
}
