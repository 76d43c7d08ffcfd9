// A level in progress as the player data store keeps it: the level and what the player has done on it.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/JsonFields.h"
#include "levels/LetterPosition.h"
#include "levels/MaskableWord.h"
#include "levelstate/LevelData.h"

class LevelState {
 public:
  LevelState() = default;
  // `accidentallyAppearedWords` is the set of found non-level words, in the set's enumeration order.
  LevelState(LevelData levelData, std::vector<std::string> levelWords,
             std::vector<LetterPosition> hintedPositions, std::vector<std::string> accidentallyAppearedWords,
             std::vector<MaskableWord> smallWordsList)
      : levelData(std::move(levelData)),
        levelWords(std::move(levelWords)),
        accidentallyAppearedWords(std::move(accidentallyAppearedWords)),
        hintedPositions(std::move(hintedPositions)),
        smallWordsList(std::move(smallWordsList)) {}

  // The level being played.
  LevelData levelData;
  // The level words found so far, in the order found.
  std::vector<std::string> levelWords;
  // Dictionary words found on the board that are not level words.
  std::vector<std::string> accidentallyAppearedWords;
  // Cells whose letters a hint has revealed.
  std::vector<LetterPosition> hintedPositions;
  // The small words list, in list order.
  std::vector<MaskableWord> smallWordsList;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("levelData", &LevelState::levelData),
                      engine::Field("levelWords", &LevelState::levelWords),
                      engine::Field("accidentallyAppearedWords", &LevelState::accidentallyAppearedWords),
                      engine::Field("hintedPositions", &LevelState::hintedPositions),
                      engine::Field("smallWordsList", &LevelState::smallWordsList)};
  }
};
