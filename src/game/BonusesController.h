// The two hint buttons of the game screen's header: their visibility by game state and their cooldowns.
#pragma once

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/BonusCooldown.h"
#include "game/GameState.h"

class BonusesController : public engine::Component {
 public:
  struct HintButton {
    engine::Button* button = nullptr;
    engine::CanvasGroup* group = nullptr;
    BonusCooldown* cooldown = nullptr;
  };
  void Setup(HintButton letter, HintButton word);

  // Stops both cooldowns.
  void Reset();
  // Regular shows both buttons; Daily hides the word hint (invisible and not clickable); Calendar keeps them.
  void SetGameState(GameState state);
  void ShowHints();
  void HideLetterHint();
  // Starts the state's cooldown on the button, which is not clickable until it ends.
  void StartLetterCooldown();
  void StartWordCooldown();

  bool LetterHintClickable() const;
  bool WordHintClickable() const;

 private:
  struct Parts {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<BonusCooldown> cooldown;
  };
  static void StartCooldown(Parts& parts, int seconds);
  static bool Clickable(const Parts& parts);

  Parts letterBonus;
  Parts wordBonus;
  GameState _gameState = GameState::Regular;
};
