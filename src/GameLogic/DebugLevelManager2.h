// A tuning aid for the per-pack manager: walks 100 simulated packs, logs the descriptor of every level and
// hands out the last one.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/LevelManager2.h"

class DebugLevelManager2 : public LevelManager2 {
 public:
  static constexpr std::string_view DEBUG_LEVEL_MANAGER2_ID = "debug_lm2";
  static constexpr int SimulatedPacks = 100;

  // Ignores the pack: simulates packs 0 to 99 (6, 8, then 10 levels each) level by level, logging each
  // descriptor, and returns the last (pack 99, level 9 of 10).
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  bool IsDebug() const override { return true; }
  std::string_view LevelManagerId() const override { return DEBUG_LEVEL_MANAGER2_ID; }

  // The simulated pack's fields.
  int GetPackNumber(std::string_view packId) override;
  int GetPackProgress(std::string_view packId) override;
  int GetPackLevelsAmount(std::string_view packId) override;

  // Levels of simulated pack k: 6 for 0, 8 for 1, 10 after.
  static int getPackLevelAmount(int pack);

 private:
  int _currentPackNumber = 0;
  int _currentPackProgress = 0;
  int _currentPackLevelAmount = 0;
};
