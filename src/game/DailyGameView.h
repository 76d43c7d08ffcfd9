// The main menu's daily card: the player's rank of the day, and the play and leaderboard buttons.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class DailyGameView : public engine::Component {
 public:
  // The card under `parent`: its title, the rank text, and the play and leaderboard buttons bound to it.
  static DailyGameView& Build(engine::GameObject& parent);
  void SetMessage(engine::Text* text) { message = text; }

  // Asks for the rank text again, unless an answer is still awaited.
  void RequestUpdate();
  void OnPlayDailyGameClick();
  void OnLeaderboardsClick();

 protected:
  void Start() override;

 private:
  void Register();
  void UpdateMessageText(int rank);

  engine::Handle<engine::Text> message;
  bool _isInProgress = false;
};
