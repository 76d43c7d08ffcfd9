// What the layout builder looks for when it hangs a word on a cell: the known and free cells the new word
// may use in reading order, the index of the crossed cell among them and that cell's position.
#pragma once

#include <cstdint>
#include <string>

#include "Crossword/CellPosition.h"

class WordParameter {
 public:
  WordParameter(int32_t position, std::u16string wordmask, CellPosition onBoardPosition)
      : position(position), wordmask(std::move(wordmask)), onBoardPosition(onBoardPosition) {}

  int32_t position;
  // A letter where the cell holds one, a blank where it is free.
  std::u16string wordmask;
  CellPosition onBoardPosition;
};
