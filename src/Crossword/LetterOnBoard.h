// One crossword cell. Cells are shared by reference between the layout's grid and its words, so every
// collection of them compares and counts cells by identity.
#pragma once

#include <cstdint>
#include <memory>

#include "Crossword/CellPosition.h"

class LetterOnBoard {
 public:
  LetterOnBoard() = default;
  LetterOnBoard(char16_t letter, bool isCross, CellPosition onBoardPosition, bool isClear, bool isHinted)
      : letter(letter),
        isCross(isCross),
        isClear(isClear),
        isHinted(isHinted),
        onBoardPosition(onBoardPosition) {}

  // A fresh hidden copy of the cell for the second word through it.
  static std::shared_ptr<LetterOnBoard> Clone(const LetterOnBoard& cell);

  // Ignores the letter: two cells differing only in it hash alike.
  int32_t GetHashCode() const;

  char16_t letter = 0;
  bool isCross = false;
  bool isClear = false;
  bool isHinted = false;
  CellPosition onBoardPosition;
};
