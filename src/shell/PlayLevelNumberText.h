// The main menu's play label: "Level N" for the next level to play, rewritten every second while shown.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class PlayLevelNumberText : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 1;

 protected:
  // Takes the text of its own object.
  void Awake() override;
  // Writes the label at once and then every second until disabled.
  void OnEnable() override;

 private:
  void UpdateText();

  engine::Handle<engine::Text> _text;
};
