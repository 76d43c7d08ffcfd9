// The bee race's button: the player's place and the race countdown, refreshed once a second, and the way into
// the race's popups.
#pragma once

#include <string_view>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/TimerText.h"

class BeeButton : public engine::Component {
 public:
  static constexpr std::string_view kUpdateCall = "UpdateBeeButton";

  // A countdown pill and a place badge over `face`; clicks of `button` (may be null where the owner routes
  // them) open the race. Valid while `face` lives.
  static BeeButton& Create(engine::GameObject& face, engine::Button* button);

  void InitBeeButton();
  void OnBeeButtonClicked();

  const TimerText& Timer() const { return *TimerText_; }
  const engine::GameObject& PlaceContainer() const { return *_placeContainer; }
  const engine::Text& PlaceText() const { return *_placeText; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateButton();

  engine::Handle<TimerText> TimerText_;
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::GameObject> _placeContainer;
  engine::Handle<engine::Text> _placeText;
};
