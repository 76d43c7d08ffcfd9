// The crossword cell's copy and hash.
#include "Crossword/LetterOnBoard.h"

// Copies letter, cross flag and position, but a clone starts with isClear true and isHinted false
// whatever the source holds. The hash wraps in unsigned arithmetic.
std::shared_ptr<LetterOnBoard> LetterOnBoard::Clone(const LetterOnBoard& cell) {
  return std::make_shared<LetterOnBoard>(cell.letter, cell.isCross, cell.onBoardPosition, true, false);
}

int32_t LetterOnBoard::GetHashCode() const {
  uint32_t hash = isCross ? 1u : 0u;
  hash = hash * 397u + (isClear ? 1u : 0u);
  hash = hash * 397u + (isHinted ? 1u : 0u);
  hash = hash * 397u + static_cast<uint32_t>(onBoardPosition.GetHashCode());
  return static_cast<int32_t>(hash - 20916747u);
}
