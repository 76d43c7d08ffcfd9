// The pause popup and its template.
#include "game/PauseDialog.h"

#include "engine/Button.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "game/CalendarDialog.h"
#include "game/GameScreenNeighbours.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

namespace pal = engine::palette;

// Shows the pause popup and remembers the last one shown in per-process state. A button only hides
// the popup; the route is taken once the hide has finished, when OnCloseAnimationFinished looks at
// exitChosen. Continue leaves that flag false, so the player stays in the level.
struct PauseStatics {
  engine::Handle<PauseDialog> instance;
};

}  // namespace

// Show calls this each time, so the check keeps the template from being registered twice.
void PauseDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 760, {}, {});
    auto& dialog = root.AddComponent<PauseDialog>();
    dialog.Setup(&panel.title, &panel.message);
    engine::Button& resume = PopupLayout::AddButton(panel.panel, "Continue", {}, -200, pal::kGreen);
    PopupLayout::LabelOf(resume).SetText("▶");
    resume.OnClick().Subscribe(dialog, [&dialog] { dialog.OnContinueClick(); });
    engine::Button& exit = PopupLayout::AddButton(panel.panel, "Exit", {}, 200, pal::kOrange);
    PopupLayout::LabelOf(exit).SetText("✕");
    exit.OnClick().Subscribe(dialog, [&dialog] { dialog.OnExitClick(); });
  });
}

PauseDialog* PauseDialog::Show(std::string_view titleText, std::string_view messageText,
                               bool isCalendarLevel) {
  Register();
  PauseDialog* dialog = ShowInternal<PauseDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<PauseStatics>().instance = dialog;
  // Cleared on each show, so an exit chosen earlier cannot turn a later continue into an exit.
  dialog->exitChosen = false;
  dialog->isCalendarLevel = isCalendarLevel;
  if (!titleText.empty() && dialog->title) {
    dialog->title->SetText(std::string(titleText));
  }
  if (!messageText.empty() && dialog->message) {
    dialog->message->SetText(std::string(messageText));
  }
  // Subscribed before the popup is shown, so a quick close is not missed.
  dialog->popup()->OnHideFinished().Subscribe(*dialog, [dialog] { dialog->OnCloseAnimationFinished(); });
  dialog->BaseView::ShowInternal();
  return dialog;
}

PauseDialog* PauseDialog::Instance() {
  return engine::Process::Current().State<PauseStatics>().instance.Get();
}

void PauseDialog::Setup(engine::Text* titleText, engine::Text* messageText) {
  title = titleText;
  message = messageText;
}

// The flag must be set before hiding, because the end of the hide reads it to decide whether to
// leave.
void PauseDialog::OnExitClick() {
  exitChosen = true;
  HideInternal();
}

void PauseDialog::OnCloseAnimationFinished() {
  if (!exitChosen) {
    return;
  }
  // Cleared before leaving, so a further hide-finished call does not open the calendar or menu
  // again.
  exitChosen = false;
  if (isCalendarLevel) {
    CalendarDialog::Show();
  } else {
    GameScreenNeighbours::Current().ShowMainMenu();
  }
}
