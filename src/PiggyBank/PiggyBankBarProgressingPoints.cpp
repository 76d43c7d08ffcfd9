// A piggy bar point's value and its two looks.
#include "PiggyBank/PiggyBankBarProgressingPoints.h"

#include <string>

#include "DailyMeta/PointBarFill.h"

void PiggyBankBarProgressingPoints::SetValues(int coins) {
  CoinsValue = coins;
  if (engine::Text* text = _coinsText.Get()) {
    text->SetText(std::to_string(coins));
  }
}

void PiggyBankBarProgressingPoints::MarkPassed(bool passed) {
  ShowPointMarks(Collected, NotCollected, passed);
}
