// A piggy bar point's value and its two looks.
#include "PiggyBank/PiggyBankBarProgressingPoints.h"

#include <string>

void PiggyBankBarProgressingPoints::SetValues(int coins) {
  CoinsValue = coins;
  if (engine::Text* text = _coinsText.Get()) {
    text->SetText(std::to_string(coins));
  }
}

void PiggyBankBarProgressingPoints::MarkPassed(bool passed) {
  for (const engine::Handle<engine::GameObject>& object : Collected) {
    if (engine::GameObject* target = object.Get()) {
      target->SetActive(passed);
    }
  }
  for (const engine::Handle<engine::GameObject>& object : NotCollected) {
    if (engine::GameObject* target = object.Get()) {
      target->SetActive(!passed);
    }
  }
}
