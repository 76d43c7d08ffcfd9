// The star popup: one to five stars; more than three open the store page, fewer offer a mail to support.
// Nothing in the game opens it: it exists for a trigger a build may bind.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/DialogUtil/BasePopup.h"

class RateDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "RatePopup";
  static constexpr int GOOD_RATE_INDEX = 3;

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup while a rating is still due and the player has not rated (clearing the due flag first).
  static void ShowIfNeed();
  // Shows the popup; nullptr when it cannot be made. Valid until the popup is destroyed after its hide.
  static RateDialog* Show();
  // The popup shown last, or nullptr once it is gone.
  static RateDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void ShowInternal() override;

  // `index` 1 to 5: that many stars light up and rate replaces later.
  void OnStarClick(int index);
  void OnRateClick();
  void OnOkClick() { HideInternal(); }
  void OnExitClick() { HideInternal(); }

  int SelectedStarIndex() const { return selectedStarIndex; }
  // The number of stars shown lit.
  int LitStars() const;
  bool RateShown() const;
  bool LaterShown() const;

 private:
  std::array<engine::Handle<engine::Image>, 5> starButtons;
  std::string defaultImage = "star_empty";
  std::string activeImage = "star_full";
  engine::Handle<engine::GameObject> rateButton;
  engine::Handle<engine::GameObject> laterButton;
  int selectedStarIndex = 0;
};
