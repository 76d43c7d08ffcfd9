// A word placed on the crossword: its first cell, its direction and its cells in word order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Crossword/CellPosition.h"
#include "Crossword/LetterOnBoard.h"
#include "Crossword/WordDirection.h"

class CrossWordWord {
 public:
  CrossWordWord(CellPosition firstLetterPosition, WordDirection wordDirection,
                std::vector<std::shared_ptr<LetterOnBoard>> letters)
      : firstLetterPosition(firstLetterPosition), wordDirection(wordDirection), letters(std::move(letters)) {}

  // The cells' letters in order, as UTF-8.
  std::string word() const;
  // Over the cells (by identity) and the direction; the first position does not count, the cells' own do.
  int32_t GetHashCode() const;

  CellPosition firstLetterPosition;
  WordDirection wordDirection;
  std::vector<std::shared_ptr<LetterOnBoard>> letters;
};
