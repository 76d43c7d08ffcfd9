// The fixed manager of the calendar game: the side of a day's board is drawn from the live width range with a
// generator seeded by the day's pack id, so a date always gets the same side.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "GameLogic/AbstractLevelManager.h"

class CalendarGameLevelManager : public AbstractLevelManager {
 public:
  static constexpr std::string_view CALENDAR_GAME_LEVEL_MANAGER_ID = "lm_calendar";
  static constexpr int CALENDAR_GAME_WORD_MIN = 4;
  static constexpr int CALENDAR_GAME_WORD_MAX = 12;
  static constexpr float CALENDAR_GAME_WORD_DIFFICULTY = 0.5f;
  static constexpr std::pair<int, int> DefaultWidthRange{4, 6};
  // The sides a board can be cut and shown at: from the smallest static board to the daily board.
  static constexpr int MinWidth = 3;
  static constexpr int MaxWidth = 10;

  // A side from the width range drawn by a generator seeded with hash(packId), limits 4 to min(12, the word
  // store's longest game word), the grade of 0.5, salt 0.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  std::string_view LevelManagerId() const override { return CALENDAR_GAME_LEVEL_MANAGER_ID; }

  // The live "calendar_game_width_range" as (smaller, larger) of its first two integers; (4, 6) with the
  // engine error "Wrong calendar width! …" when it cannot be read or leaves MinWidth to MaxWidth.
  static std::pair<int, int> WidthRange();
};
