// The main menu's row of mode buttons.
#include "shell/ModeButtonsPanel.h"

#include "core/RCManager.h"
#include "core/Syncer.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/MainDialog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/pack/PacksDataManager.h"

// Connects five mode buttons to their unlock rules and click actions. Setup stores the buttons and
// has to run before Start, which locks them and subscribes clicks on the engine buttons held at
// that moment. Start then runs the focus check directly, and later focus events from MainDialog
// repeat it while the panel is enabled. The click handlers read the lock state that this check
// leaves behind: a locked button leads to the locked popup, whatever the rule would say by then.
void ModeButtonsPanel::Setup(const Buttons& buttons) {
  _beeRaceModeButton = buttons.beeRace;
  _tournamentModeButton = buttons.tournament;
  _calendarModeButton = buttons.calendar;
  _plantsModeButton = buttons.plants;
  _profileModeButton = buttons.profile;
}

void ModeButtonsPanel::Start() {
  // The pairs hold pointers to the panel's own members, so locking in the loop changes the buttons
  // the click handlers later read, not copies.
  const std::pair<ModeButton*, void (ModeButtonsPanel::*)()> clicks[] = {
      {&_beeRaceModeButton, &ModeButtonsPanel::OnBeeRaceClick},
      {&_tournamentModeButton, &ModeButtonsPanel::OnTournamentClick},
      {&_calendarModeButton, &ModeButtonsPanel::OnCalendarClick},
      {&_plantsModeButton, &ModeButtonsPanel::OnPlantsClick},
      {&_profileModeButton, &ModeButtonsPanel::OnProfileClick}};
  for (const auto& [button, click] : clicks) {
    button->Lock();
    if (engine::Button* engineButton = button->Button()) {
      // An init-capture: clang before 16 cannot capture a structured binding.
      engineButton->OnClick().Subscribe(*this, [this, click = click] { (this->*click)(); });
    }
  }
  OnDialogFocusChanged(true);
}

void ModeButtonsPanel::OnEnable() {
  // The panel itself is the subscription's key, which lets OnDisable remove this callback and its
  // captured pointer.
  MainDialog::OnDialogFocusChanged().Subscribe(*this, [this](bool focus) { OnDialogFocusChanged(focus); });
}

void ModeButtonsPanel::OnDisable() {
  MainDialog::OnDialogFocusChanged().Unsubscribe(*this);
}

void ModeButtonsPanel::OnDialogFocusChanged(bool focus) {
  if (!focus) {
    return;
  }
  MainMenuFeatures& features = MainMenuFeatures::Current();
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  const bool racePossible = features.CheckRacePossibility();
  const bool tournamentLocked = features.IsTournamentLocked();
  // The early-shown flag bypasses the level limit. With a limit of 12, level 11 stays locked
  // without the flag, and level 12 unlocks.
  const bool calendar = DataManager::CalendarWasShownEarly() ||
                        level >= RCManager::GetInt(RCManager::CALENDAR_AVAILABLE_AFTER_LEVEL, 12);
  // The profile opens as soon as either the race or the tournament does, so it can be unlocked
  // while one of those two is still locked.
  const std::pair<ModeButton*, bool> rules[] = {
      {&_beeRaceModeButton, racePossible},
      {&_tournamentModeButton, !tournamentLocked},
      {&_calendarModeButton, calendar},
      {&_plantsModeButton, level >= DataManager::PlantsStartLevel()},
      {&_profileModeButton, !tournamentLocked || racePossible}};
  for (const auto& [button, unlocked] : rules) {
    // Already unlocked buttons are skipped, which avoids repainting them at each return of focus.
    if (unlocked && button->Locked()) {
      button->Unlock();
    }
  }
}

void ModeButtonsPanel::OnBeeRaceClick() {
  if (_beeRaceModeButton.Locked()) {
    LockedPopup::Show(LockedPopupType::BeeRace);
    return;
  }
  MainMenuFeatures& features = MainMenuFeatures::Current();
  // The connection is tested before any race state, so an offline player gets the connection popup
  // even when a race is running.
  if (!Syncer::Connected()) {
    NoConnectionPopup::Show(
        "Context: BeeButton; Syncer: condition 'ConnectedMillis < ConnectedPingTime' is false");
  } else if (features.IsRaceStarted()) {
    // A decided race whose popup was shown in this run stays closed until a new one is prepared.
    if (!(features.IsRaceFinished() && features.IsFinishDialogShowed())) {
      features.ShowRaceDialog();
    }
  } else {
    features.ShowStartDialog(false);
  }
}

void ModeButtonsPanel::OnTournamentClick() {
  if (_tournamentModeButton.Locked()) {
    LockedPopup::Show(LockedPopupType::Tournament);
    return;
  }
  MainMenuFeatures& features = MainMenuFeatures::Current();
  if (!Syncer::Connected()) {
    NoConnectionPopup::Show(
        "Context: TournamentButton; Syncer: condition 'ConnectedMillis < ConnectedPingTime' is false");
  } else if (features.HasTournamentResultToReward()) {
    // A result waiting for its reward comes before the started check, so it is shown ahead of the
    // leaderboard when both conditions hold.
    features.ShowFinishTournamentPopup();
  } else if (features.IsTournamentStarted()) {
    features.ShowTournamentLeaderboard();
  } else {
    features.ShowTournamentInfoPopup(false);
  }
}

void ModeButtonsPanel::OnCalendarClick() {
  if (_calendarModeButton.Locked()) {
    LockedPopup::Show(LockedPopupType::Calendar);
  } else {
    MainMenuFeatures::Current().ShowCalendar();
  }
}

void ModeButtonsPanel::OnPlantsClick() {
  if (_plantsModeButton.Locked()) {
    LockedPopup::Show(LockedPopupType::Plant);
  }
}

void ModeButtonsPanel::OnProfileClick() {
  if (_profileModeButton.Locked()) {
    LockedPopup::Show(LockedPopupType::Profile);
  } else {
    ProfileDialog::Show(false, {}, {});
  }
}
