// The main menu's tournament buttons and star banking.
#include "TournamentMeta/TournamentMetaMain.h"

#include <string>

#include "TournamentMeta/TournamentMetaManager.h"
#include "TournamentMeta/TournamentStarBank.h"
#include "shell/DataManager.h"
#include "shell/MainDialog.h"

// Shows or hides the main menu's tournament buttons and banks level stars when the menu has focus.
// Start and each gain of focus run OnFocused, which renews the subscriptions, sets the buttons and
// schedules BankStars. A rewarded event runs ActivateMeta, which only updates the buttons.
void TournamentMetaMain::Setup(std::vector<TournamentButton*> buttons) {
  _buttons.assign(buttons.begin(), buttons.end());
}

void TournamentMetaMain::Start() {
  OnFocused();
}

void TournamentMetaMain::OnFocused() {
  _isFocused = true;
  // OnFocused runs again on every return to the menu, so old subscriptions are removed before new
  // ones are made.
  MainDialog::OnDialogFocusChanged().Unsubscribe(*this);
  MainDialog::OnDialogFocusChanged().Subscribe(*this, [this](bool focus) { OnFocusChanged(focus); });
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  TournamentMetaManager::OnTournamentRewarded().Subscribe(*this, [this] { ActivateMeta(); });
  if (!TournamentMetaManager::NeedToShowButton()) {
    ShowButtons(false);
    // Returning here also leaves the level stars unbanked while there is no button to show.
    return;
  }
  if (DataManager::LevelStars() > 0) {
    CancelInvoke(kBankCall);
    Invoke(std::string(kBankCall), kBankDelay, [this] { BankStars(); });
  }
  ShowButtons(true);
}

void TournamentMetaMain::OnFocusChanged(bool focus) {
  if (focus) {
    OnFocused();
  } else {
    _isFocused = false;
    // The focus subscription stays, as it is what brings the widget back through OnFocused.
    TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  }
}

void TournamentMetaMain::ActivateMeta() {
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  // Handles one rewarded event per focus; OnFocused subscribes again.
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  ShowButtons(TournamentMetaManager::NeedToShowButton());
}

void TournamentMetaMain::BankStars() {
  // The position passed to the bank is that of the first button still alive and visible, or (0, 0)
  // when there is none.
  engine::Vector2 from{};
  for (const auto& button : _buttons) {
    if (button && button->gameObject().ActiveInHierarchy()) {
      from = engine::RectTransform::Of(button->gameObject()).Position();
      break;
    }
  }
  TournamentStarBank::Bank(
      *this, [this] { BankStars(); }, [this] { ActivateMeta(); }, from,
      [self = engine::Handle<TournamentMetaMain>(this)] {
        if (TournamentMetaMain* widget = self.Get()) {
          widget->ShowButtons(true);
        }
      });
}

void TournamentMetaMain::ShowButtons(bool show) {
  for (const auto& handle : _buttons) {
    // Buttons that no longer exist are skipped.
    if (TournamentButton* button = handle.Get()) {
      button->gameObject().SetActive(show);
      if (show) {
        button->InitTournamentButton();
      }
    }
  }
}

void TournamentMetaMain::OnDisable() {
  _isFocused = false;
  MainDialog::OnDialogFocusChanged().Unsubscribe(*this);
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
}
