// The result popup, its two faces and its routes.
#include "game/ResultGameDialog.h"

#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "game/GameDialog.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/MainDialog.h"

namespace {

namespace pal = engine::palette;

// Builds one popup with a won and a lost face, both inactive at first, and switches on the one
// that fits the state at each show. Show also stores the pack and the active face's container,
// which receives the texts. Home leads to the main dialog, while next and restart both reopen the
// game on the stored pack. The last popup shown is kept in per-process state for Instance.
struct ResultStatics {
  engine::Handle<ResultGameDialog> instance;
};

// Makes a full-size face with its own title and message and binds them to a WinPopupContainer,
// through which Show later replaces the texts.
engine::GameObject& Face(engine::GameObject& panel, const std::string& name, std::string_view titleTerm,
                         std::string_view messageTerm) {
  engine::RectTransform& face = engine::Widgets::CreateElement(panel, name);
  face.Stretch();
  engine::Text& title = engine::Widgets::CreateText(
      face.gameObject(), "Title", engine::Localization::Translate(titleTerm), {.fontSize = 64});
  title.rectTransform().Place({0.5F, 1}, {0, -100}, {600, 120});
  engine::Text& message =
      engine::Widgets::CreateText(face.gameObject(), "Message", engine::Localization::Translate(messageTerm),
                                  {.fontSize = 44, .bold = false});
  message.rectTransform().Place({0.5F, 0.5F}, {0, 40}, {780, 300});
  face.gameObject().AddComponent<WinPopupContainer>().Setup(&title, &message);
  // Left inactive, so a new popup shows neither face until Show has picked one.
  face.gameObject().SetActive(false);
  return face.gameObject();
}

}  // namespace

void ResultGameDialog::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 820, {}, {});
    auto& dialog = root.AddComponent<ResultGameDialog>();
    dialog.winContainer = &Face(panel.panel, "Win", "result_win_title", "result_win_message");
    dialog.loseContainer = &Face(panel.panel, "Lose", "result_lose_title", "result_lose_message");
    engine::Button& home = PopupLayout::AddButton(panel.panel, "Home", "end_game_home", -200);
    home.OnClick().Subscribe(dialog, [&dialog] { dialog.OnHomeClick(); });
    engine::Button& next = PopupLayout::AddButton(panel.panel, "Next", "end_game_next", 200, pal::kGreen);
    next.OnClick().Subscribe(dialog, [&dialog] { dialog.OnNextClick(); });
  });
}

ResultGameDialog* ResultGameDialog::Show(State state, std::string_view packId, std::string_view title,
                                         std::string_view message, std::function<void()> onShowingFinished) {
  Register();
  ResultGameDialog* dialog = ShowInternal<ResultGameDialog>(kName, std::move(onShowingFinished));
  if (dialog == nullptr) {
    return nullptr;
  }
  engine::Process::Current().State<ResultStatics>().instance = dialog;
  // Only Lose takes the lost face; Win and EndLevel share the won one.
  engine::GameObject* face = state == State::Lose ? dialog->loseContainer.Get() : dialog->winContainer.Get();
  if (face != nullptr) {
    face->SetActive(true);
    dialog->activeContainer = face->GetComponent<WinPopupContainer>();
  }
  dialog->packId = std::string(packId);
  if (WinPopupContainer* container = dialog->activeContainer.Get()) {
    container->SetTexts(title, message);
  }
  // Called last, once the face, pack and texts are in place.
  dialog->BaseView::ShowInternal();
  return dialog;
}

ResultGameDialog* ResultGameDialog::Instance() {
  return engine::Process::Current().State<ResultStatics>().instance.Get();
}

// The main dialog is requested right after the hide is started, without waiting for a
// hide-finished event as the pause popup does.
void ResultGameDialog::OnHomeClick() {
  HideInternal();
  MainDialog::Show(false);
}

// Serves both restart and next: it passes only the pack, not a level, so the choice of level is
// left to the game dialog.
void ResultGameDialog::PlayPackAgain() {
  HideInternal();
  GameDialog::Show(GameState::Regular, packId, false);
}

// Reads the lost face's own active flag, which does not tell whether the popup itself is on
// screen. A missing face counts as not shown.
bool ResultGameDialog::IsLoseShown() const {
  return loseContainer && loseContainer->ActiveSelf();
}
