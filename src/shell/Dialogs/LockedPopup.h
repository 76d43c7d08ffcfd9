// The notice that a mode is still locked, telling from which level it opens.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

enum class LockedPopupType { BeeRace = 0, Tournament = 1, Calendar = 2, Plant = 3, Profile = 4 };

class LockedPopup : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "LockedPopup";
  static constexpr std::string_view kMessageTerm = "Plants/plant_locked_popup_message";

  // Shows the notice for one mode (no screen hit): that mode's view and the message with its opening level.
  static void Show(LockedPopupType popupType);
  // The notice shown last, or nullptr once it is gone.
  static LockedPopup* Instance();
  // The global level from which the mode opens.
  static int StartLevel(LockedPopupType popupType);

  std::string Name() const override { return std::string(kName); }
  void OnCloseClick() { HideInternal(); }

  const engine::Text& MessageText() const { return *_messageText; }
  // The view of one mode; exactly the shown type's is active.
  const engine::GameObject& View(LockedPopupType popupType) const;

 private:
  void Setup(LockedPopupType popupType);

  engine::Handle<engine::Text> _messageText;
  // _beeRaceView, _tournamentView, _calendarView, _plantView and _profileView, by type.
  std::array<engine::Handle<engine::GameObject>, 5> views;
};
