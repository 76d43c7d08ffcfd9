// The popup that closes a solved daily level with its time, leading back to the main menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class CompleteDailyGameDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "CompleteDailyGamePopup";
  static constexpr std::string_view kInterstitialPlacement = "daily_game";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the level's time as mm:ss; nullptr when the popup cannot be made.
  static CompleteDailyGameDialog* Show(float seconds, std::function<void()> onShowingFinished);
  // The popup shown last, or nullptr.
  static CompleteDailyGameDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnBackPressed() override { OnOkClick(); }
  void OnOkClick();

 private:
  engine::Handle<engine::Text> message;
};
