// A bar point's values and its two looks.
#include "DailyMeta/BarProgressingPoints.h"

#include "DailyMeta/PointBarFill.h"

// Fills a bar point's two labels and switches the point between its passed and open looks. The
// numbers are stored even when a label is gone, because the bar's fill and payments read the
// fields, not the texts.
void BarProgressingPoints::SetValues(int candies, int coins) {
  CandyValue = candies;
  if (engine::Text* text = _candiesText.Get()) {
    text->SetText(std::to_string(candies));
  }
  CoinsValue = coins;
  if (engine::Text* text = _coinsText.Get()) {
    text->SetText("+" + std::to_string(coins));
  }
}

void BarProgressingPoints::MarkPassed(bool passed, const std::string& enabledArrowSprite,
                                      const std::string& disabledArrowSprite) {
  ShowPointMarks(Collected, NotCollected, passed);
  if (engine::Image* arrow = Arrow.Get()) {
    arrow->SetSprite(passed ? enabledArrowSprite : disabledArrowSprite);
  }
}
