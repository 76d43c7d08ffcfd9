// The popup that asks before a pack's progress is put back to its first level.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/DialogUtil/BasePopup.h"

class ResetPackProgressConfirmDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "ResetPackConfirmPopup";
  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup; either action may be empty. nullptr when the popup cannot be made.
  static ResetPackProgressConfirmDialog* Show(std::function<void()> positiveAction,
                                              std::function<void()> negativeAction);
  // The popup shown last, or nullptr.
  static ResetPackProgressConfirmDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  // Runs the positive action, then hides.
  void OnYesClick();
  // Runs the negative action, then hides.
  void OnNoClick();
  // Hides without running either action.
  void OnCloseClick() { HideInternal(); }

 private:
  std::function<void()> positiveAction_;
  std::function<void()> negativeAction_;
};
