// A selection of cells as the word check reads it: its text, its cells and its letters.
#pragma once

#include <string>
#include <vector>

#include "game/GameCellBase.h"
#include "levels/Letter.h"
#include "levels/LetterPosition.h"

class GameGridExtentions {
 public:
  // Each cell's letter in the case of the level's words (the tiles show it upper-cased), joined; UTF-8.
  static std::string ToText(const std::vector<GameCellBase*>& cells);
  static std::vector<LetterPosition> ToLetterPositionsList(const std::vector<GameCellBase*>& cells);
  static std::vector<Letter> ToLettersList(const std::vector<GameCellBase*>& cells);
};
