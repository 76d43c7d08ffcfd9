// One point of a candy bar: its width on the bar, the candies it needs, the coins it pays, and what shows
// whether it was passed.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

struct BarProgressingPoints {
  // Shown once the point is passed, and while it is not.
  std::vector<engine::Handle<engine::GameObject>> Collected;
  std::vector<engine::Handle<engine::GameObject>> NotCollected;
  engine::Handle<engine::RectTransform> CoinsSpawnPlace;
  int CoinsValue = 0;
  engine::Handle<engine::Image> Arrow;
  float ProgressValue = 0;
  int CandyValue = 0;
  engine::Handle<engine::Text> _candiesText;
  engine::Handle<engine::Text> _coinsText;

  void SetValues(int candies, int coins);
  // Shows the passed or the open look; the arrow takes the sprite of that look.
  void MarkPassed(bool passed, const std::string& enabledArrowSprite, const std::string& disabledArrowSprite);
};
