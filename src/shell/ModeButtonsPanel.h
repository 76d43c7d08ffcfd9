// The main menu's row of mode buttons: each opens its mode once its unlock rule holds, and shows the locked
// notice of that mode until then. Buttons are checked at the first frame and whenever the menu regains focus,
// and never lock again.
#pragma once

#include "engine/Component.h"
#include "shell/ModeButton.h"

class ModeButtonsPanel : public engine::Component {
 public:
  struct Buttons {
    ModeButton beeRace;
    ModeButton tournament;
    ModeButton calendar;
    ModeButton plants;
    ModeButton profile;
  };

  void Setup(const Buttons& buttons);
  const ModeButton& BeeRace() const { return _beeRaceModeButton; }
  const ModeButton& Tournament() const { return _tournamentModeButton; }
  const ModeButton& Calendar() const { return _calendarModeButton; }
  const ModeButton& Plants() const { return _plantsModeButton; }
  const ModeButton& Profile() const { return _profileModeButton; }

 protected:
  // Locks every button, binds the clicks and checks the rules once as if focused.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // On true, unlocks each button whose rule holds; false changes nothing.
  void OnDialogFocusChanged(bool focus);
  void OnBeeRaceClick();
  void OnTournamentClick();
  void OnCalendarClick();
  void OnPlantsClick();
  void OnProfileClick();

  ModeButton _beeRaceModeButton;
  ModeButton _tournamentModeButton;
  ModeButton _calendarModeButton;
  ModeButton _plantsModeButton;
  ModeButton _profileModeButton;
};
