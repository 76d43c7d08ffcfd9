// The fixed manager of the daily game: a 10 × 10 board of long words at a middle grade.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/AbstractLevelManager.h"

class DailyGameLevelManager : public AbstractLevelManager {
 public:
  static constexpr std::string_view DAILY_GAME_LEVEL_MANAGER_ID = "lm_daily";
  static constexpr int DAILY_GAME_WIDTH = 10;
  static constexpr int DAILY_GAME_WORD_MIN = 4;
  static constexpr int DAILY_GAME_WORD_MAX = 12;
  static constexpr float DAILY_GAME_WORD_DIFFICULTY = 0.5f;

  // Side 10, limits 4 to min(12, the word store's longest game word), the grade of 0.5, salt 0; the pack is
  // ignored.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  std::string_view LevelManagerId() const override { return DAILY_GAME_LEVEL_MANAGER_ID; }
};
