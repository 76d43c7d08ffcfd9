// The popup that offers the running tournament: its countdown and the way into the next level.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

class TournamentInfoPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "TournamentInfoPopup";
  static constexpr std::string_view kCountdownCall = "UpdateOfferCountdown";

  static void Register();
  // `isAutoOffer`: offered by a screen, not asked for by the player. Counts and reports the offer.
  static void Show(bool isAutoOffer);
  // The popup shown last, or nullptr once it is gone.
  static TournamentInfoPopup* Instance();

  std::string Name() const override { return std::string(kName); }

  // Opens the next level (asking for the profile first when it is not set up) and closes this popup and an
  // end-of-level popup under it.
  void OnStartButtonPressed();
  void OnBackPressed() override;
  void HideInternal() override;

  const TimerText& Timer() const { return *TimerText_; }

 protected:
  void OnDisable() override;

 private:
  static void Build(engine::GameObject& root);
  static void OpenGame();
  void Fill(bool isAutoOffer);
  void UpdateCountdown();

  engine::Handle<TimerText> TimerText_;
};
