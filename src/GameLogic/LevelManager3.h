// The manager that adapts the board side to the player's speed: the static side up to 6, above it slow growth
// for fast players, and at most two downgrades for slow ones, kept across runs in five stored keys.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/AbstractLevelManager.h"

class LevelManager3 : public AbstractLevelManager {
 public:
  static constexpr std::string_view ID = "lm3";
  static constexpr std::string_view LastDimenKey = "lm3_last_dimen";
  static constexpr std::string_view DontGrowKey = "lm3_dont_grow";
  static constexpr std::string_view DowngradeDimenIsLeftValueKey = "lm3_downgrade_dimen_is_left_value";
  static constexpr std::string_view DowngradeLevelKey = "lm3_downgrade_level";
  static constexpr std::string_view TimeThresholdLvlsCounterKey = "lm3_time_threshold_lvls_counter";
  // Levels a fast player waits between two growths.
  static constexpr int GrowthWaitLevels = 5;
  static constexpr int PreviousLevelsForMedian = 8;

  // The adapted side with the static row's limits, the grade and the salt of the pack's next global level;
  // updates the stored keys.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  std::string_view LevelManagerId() const override { return ID; }

  // The stored countdown of levels before the side may grow again; 0 when absent.
  static int Lm3TimeThresholdLvlsCounter();

  // Pinned remote values, each read once per process.
  static float LevelDifficultAcceleration();
  static int DowngradeDimenMaxValue();
  static int DowngradeDimenLevelsInterval();
  static int GrowingDimenRestrictionLvl();
  static int RestrictionApplyFromDimen();
  static int LevelTimeThreshold();
  static int LevelTimeDowngradeThreshold();

  // LevelDifficultAcceleration × globalLevelIndex in single precision, within 0 to 1.
  static float GetLocalDifficulty(int globalLevelIndex);
  // The median play time of the stored records of the last 8 global levels before g: with at least 3, the
  // one at index count ÷ 2 from the longest; 0 with fewer.
  static int MedianLevelTime(int globalLevel);
};
