// The layout's shape hash.
#include "Crossword/CrosswordData.h"

#include "GameLogic/ArrayExtensions.h"

int32_t CrosswordData::GetHashCode() const {
  return ArrayExtensions::GetOrderIndependentHashCode(words);
}
