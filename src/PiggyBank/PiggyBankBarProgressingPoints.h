// One point of the piggy bank's bar: its width on the bar, the piggy coins it stands for, and what shows
// whether it was reached.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

struct PiggyBankBarProgressingPoints {
  std::vector<engine::Handle<engine::GameObject>> Collected;
  std::vector<engine::Handle<engine::GameObject>> NotCollected;
  engine::Handle<engine::RectTransform> CoinsSpawnPlace;
  float ProgressValue = 0;
  int CoinsValue = 0;
  engine::Handle<engine::Text> _coinsText;

  // The piggy coins of the point, also written into its label when it has one.
  void SetValues(int coins);
  // Shows the reached or the open look.
  void MarkPassed(bool passed);
};
