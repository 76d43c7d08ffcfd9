// The like/dislike popup: it records whether the player likes the game and, on a dislike, offers a mail to
// support. Nothing in the game opens it: it exists for a trigger a build may bind.
#pragma once

#include <string>
#include <string_view>

#include "shell/DialogUtil/BasePopup.h"

class PreRateDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "RatePopup_iOS";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup while a rating is due and the player has not rated; the due flag stays.
  static void ShowIfNeed();
  // Shows the popup; nullptr when it cannot be made. Valid until the popup is destroyed after its hide.
  static PreRateDialog* Show();
  // The popup shown last, or nullptr once it is gone.
  static PreRateDialog* Instance();

  std::string Name() const override { return std::string(kName); }

  void OnOkClick() { HideInternal(); }
  void OnLikeClick();
  void OnDislikeClick();
};
