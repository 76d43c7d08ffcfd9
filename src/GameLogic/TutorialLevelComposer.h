// The fixed first level that teaches the game: a 3 × 3 board of three three-letter words taken from the
// localisation terms, so the tutorial reads in the interface language.
#pragma once

#include <optional>
#include <string_view>

#include "levelstate/LevelData.h"

class TutorialLevelComposer {
 public:
  static constexpr int gridDimen = 3;
  static constexpr std::string_view LevelManagerId = "tutorial_lm";

  // The tutorial level; with a pack its statistics record that pack's progress and next global level, without
  // one the game id "tutorial_game". std::invalid_argument (building nothing) when a translation is not three
  // letters long.
  static LevelData ComposeLevelData(std::optional<std::string_view> packId);
};
