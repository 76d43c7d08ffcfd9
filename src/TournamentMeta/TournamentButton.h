// A tournament button: before joining "new", during the tournament the countdown and the player's place
// refreshed once a second, and after the end the final place while its result waits.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/TimerText.h"

class TournamentButton : public engine::Component {
 public:
  static constexpr std::string_view kUpdateCall = "UpdateTournamentButton";

  // A countdown pill and a place badge over `face`; clicks of `button` (may be null where the owner routes
  // them) open the tournament's popups. Valid while `face` lives.
  static TournamentButton& Create(engine::GameObject& face, engine::Button* button);

  void InitTournamentButton();
  void OnTournamentButtonClicked();
  // The player agreed to join: the tournament is loaded or its bots are made, then the button refreshes.
  void PrepareMetaIfNeeded(bool agree);
  void ShowPlace();

  const TimerText& Timer() const { return *TimerText_; }
  const engine::Text& PlaceText() const { return *_placeText; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateButton();
  void ListenForPreparation();
  void SetPlaceText(std::string text);

  engine::Handle<TimerText> TimerText_;
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Text> _placeText;
};
