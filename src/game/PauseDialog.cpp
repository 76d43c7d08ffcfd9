// The pause popup and its template.
#include "game/PauseDialog.h"

#include "engine/Button.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "game/GameScreenNeighbours.h"

namespace {

namespace pal = engine::palette;

struct PauseStatics {
  engine::Handle<PauseDialog> instance;
};

}  // namespace

void PauseDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    engine::Image& panel = engine::Widgets::CreatePanel(root, "Panel", pal::kBoard);
    panel.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {860, 760});
    engine::Text& titleText = engine::Widgets::CreateText(panel.gameObject(), "Title", "", {.fontSize = 72});
    titleText.rectTransform().Place({0.5F, 1}, {0, -110}, {760, 120});
    engine::Text& messageText =
        engine::Widgets::CreateText(panel.gameObject(), "Message", "", {.fontSize = 48});
    messageText.rectTransform().Place({0.5F, 1}, {0, -300}, {760, 220});
    auto& dialog = root.AddComponent<PauseDialog>();
    dialog.Setup(&titleText, &messageText);
    engine::Button& resume = engine::Widgets::CreateButton(panel.gameObject(), "Continue", "▶");
    engine::RectTransform::Of(resume.gameObject()).Place({0.5F, 0}, {-190, 130}, {320, 140});
    resume.OnClick().Subscribe(dialog, [&dialog] { dialog.OnContinueClick(); });
    engine::Button& exit = engine::Widgets::CreateButton(panel.gameObject(), "Exit", "✕");
    engine::RectTransform::Of(exit.gameObject()).Place({0.5F, 0}, {190, 130}, {320, 140});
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
  dialog->exitChosen = false;
  dialog->isCalendarLevel = isCalendarLevel;
  if (!titleText.empty() && dialog->title) {
    dialog->title->SetText(std::string(titleText));
  }
  if (!messageText.empty() && dialog->message) {
    dialog->message->SetText(std::string(messageText));
  }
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

void PauseDialog::OnExitClick() {
  exitChosen = true;
  HideInternal();
}

void PauseDialog::OnCloseAnimationFinished() {
  if (!exitChosen) {
    return;
  }
  exitChosen = false;
  if (isCalendarLevel) {
    GameScreenNeighbours::Current().ShowCalendarDialog();
  } else {
    GameScreenNeighbours::Current().ShowMainMenu();
  }
}
