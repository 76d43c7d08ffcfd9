// Hint buttons: remote cooldown lengths by state, the word hint hidden in daily games.
#include "game/BonusesController.h"

#include "core/RCManager.h"

namespace {

// Controls whether two hint buttons can be seen and clicked, through a button and a canvas group
// for each. The game state decides which are shown and which remote setting gives the cooldown
// length. Starting a cooldown blocks the button, and the countdown's completion action frees it
// again.
void SetShown(engine::Button* button, engine::CanvasGroup* group, bool shown) {
  if (button != nullptr) {
    button->SetInteractable(shown);
  }
  if (group != nullptr) {
    group->SetAlpha(shown ? 1.0F : 0.0F);
    group->SetInteractable(shown);
  }
}

}  // namespace

void BonusesController::Setup(HintButton letter, HintButton word) {
  letterBonus = {letter.button, letter.group, letter.cooldown};
  wordBonus = {word.button, word.group, word.cooldown};
}

void BonusesController::Reset() {
  for (Parts* parts : {&letterBonus, &wordBonus}) {
    if (parts->cooldown) {
      // Stop also runs the stored completion action, so a button blocked by its cooldown becomes
      // interactable again.
      parts->cooldown->Stop();
    }
  }
}

void BonusesController::SetGameState(GameState state) {
  _gameState = state;
  if (state == GameState::Regular) {
    ShowHints();
  } else if (state == GameState::Daily) {
    HideLetterHint();
  }
}

void BonusesController::ShowHints() {
  SetShown(letterBonus.button.Get(), letterBonus.group.Get(), true);
  SetShown(wordBonus.button.Get(), wordBonus.group.Get(), true);
}

void BonusesController::HideLetterHint() {
  // Touches the word hint only; the letter hint keeps its present look.
  SetShown(wordBonus.button.Get(), wordBonus.group.Get(), false);
}

void BonusesController::StartLetterCooldown() {
  // Calendar shares the regular length, as only Daily has a setting of its own.
  StartCooldown(letterBonus, _gameState == GameState::Daily
                                 ? RCManager::GetInt(RCManager::DAILY_GAME_LETTER_BONUS_COOLDOWN_TIME, 0)
                                 : RCManager::GetInt(RCManager::LETTER_BONUS_COOLDOWN_TIME, 0));
}

void BonusesController::StartWordCooldown() {
  StartCooldown(wordBonus, _gameState == GameState::Daily
                               ? RCManager::GetInt(RCManager::DAILY_GAME_WORD_BONUS_COOLDOWN_TIME, 0)
                               : RCManager::GetInt(RCManager::WORD_BONUS_COOLDOWN_TIME, 0));
}

void BonusesController::StartCooldown(Parts& parts, int seconds) {
  if (parts.button) {
    parts.button->SetInteractable(false);
  }
  if (parts.cooldown) {
    // The action holds a copied handle, not the Parts reference, and tests it when the countdown
    // ends, as the button may be gone by then.
    engine::Handle<engine::Button> button = parts.button;
    parts.cooldown->StartCooldown(seconds, [button] {
      if (button) {
        button->SetInteractable(true);
      }
    });
  }
}

bool BonusesController::Clickable(const Parts& parts) {
  // Both flags count: a cooldown that ends in a daily game makes the word button interactable, but
  // its hidden group still refuses the click.
  return parts.button && parts.button->Interactable() && (!parts.group || parts.group->Interactable());
}

bool BonusesController::LetterHintClickable() const {
  return Clickable(letterBonus);
}
bool BonusesController::WordHintClickable() const {
  return Clickable(wordBonus);
}
