// The randomized manager that also salts each player's words: the same level gets one of five word seeds.
#pragma once

#include <string_view>

#include "GameLogic/LevelManager1Randomized.h"

class LevelManager1RandomizedV2 : public LevelManager1Randomized {
 public:
  static constexpr std::string_view ID = "lm1r_v2_seeds";

  // (hash(userId + "_" + g) remainder 3, keeping the hash's sign) × 1000 + 50: −1950, −950, 50, 1050 or 2050.
  int GetWordListSeedSalt(int globalLevel) const override;
  std::string_view LevelManagerId() const override { return ID; }
};
