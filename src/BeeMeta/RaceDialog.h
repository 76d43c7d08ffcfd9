// The race popup: the player's lane and four opponent lanes, the countdown, the prizes, and once the race is
// decided the final ranking with the claim or the close of the race.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "BeeMeta/RacingBeeUnit.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

class RaceDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "RacePopup";
  static constexpr std::string_view kCountdownCall = "UpdateRaceCountdown";
  static constexpr int kOpponents = 4;

  static void Register();
  static void Show();
  // Closes the popup shown last, as its exit does while the race runs.
  static void Hide();
  // The popup shown last, or nullptr once it is gone.
  static RaceDialog* Instance();

  std::string Name() const override { return std::string(kName); }

  // Drops the engine listeners and hides (the exit while the race runs, and the end of a claim).
  void OnBackPressed() override;
  void FillMeta();
  void EndGame();
  // The exit button's current action.
  void OnExitClicked();

  const RacingBeeUnit& PlayerLane() const { return *_playerUnit; }
  const RacingBeeUnit& OpponentLane(int index) const { return *_units[static_cast<std::size_t>(index)]; }
  const engine::Text& InfoText() const { return *_infoText; }
  const engine::Text& PrizeText(int index) const { return *_prizeTexts[static_cast<std::size_t>(index)]; }
  const TimerText& Timer() const { return *TimerText_; }

 protected:
  void OnDisable() override;

 private:
  static void Build(engine::GameObject& root);
  void UpdateCountdown();
  void Unsubscribe();

  engine::Handle<RacingBeeUnit> _playerUnit;
  std::array<engine::Handle<RacingBeeUnit>, kOpponents> _units;
  engine::Handle<TimerText> TimerText_;
  engine::Handle<engine::Button> _exitButton;
  std::array<engine::Handle<engine::Text>, 3> _prizeTexts;
  engine::Handle<engine::Text> _infoText;
  std::function<void()> _exitAction;
  bool _newRaceOffered = false;
};
