// The collector of the daily, calendar and pack-less tutorial games, whose plays carry a fixed game id.
#pragma once

#include <string>
#include <string_view>

#include "Analytics/PlayedLevelAnalyst.h"

class SpecialPlayedLevelAnalyst : public PlayedLevelAnalyst {
 public:
  static constexpr std::string_view DAILY_GAME_GAME_ID = "daily_game";
  static constexpr std::string_view CALENDAR_GAME_ID = "calendar_game";
  static constexpr std::string_view TUTORIAL_GAME_ID = "tutorial_game";

  // A play of level number 0, global level 0, without pack word or words, under `gameId`.
  SpecialPlayedLevelAnalyst(std::string_view gameId, std::string levelManagerId,
                            ::LevelDescriptor levelDescriptor, std::string packId)
      : PlayedLevelAnalyst(std::move(packId), 0, 0, std::move(levelManagerId), std::nullopt,
                           std::move(levelDescriptor), {}) {
    gameData.gameId = gameId;
  }
};
