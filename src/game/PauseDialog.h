// The game screen's pause popup: continue goes back to the level; exit leaves for the calendar or the menu.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class PauseDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PauseDialog";
  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup; empty texts keep the template's.
  static PauseDialog* Show(std::string_view title, std::string_view message, bool isCalendarLevel);
  // The popup shown last, or nullptr.
  static PauseDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void Setup(engine::Text* titleText, engine::Text* messageText);
  void OnContinueClick() { HideInternal(); }
  void OnExitClick();
  // After the hide transition: with exit chosen, the calendar for a calendar level, else the main menu.
  void OnCloseAnimationFinished();
  const engine::Text* Title() const { return title.Get(); }
  const engine::Text* Message() const { return message.Get(); }

 private:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  bool exitChosen = false;
  bool isCalendarLevel = false;
};
