// Equality of letters by their cells alone, for matching a selection against a word's cells.
#pragma once

#include <cstdint>

#include "levels/Letter.h"

class PositionEqualityComparer {
 public:
  // True when both letters lie on the same cell, whatever their characters.
  bool Equals(const Letter& a, const Letter& b) const {
    return a.position.x == b.position.x && a.position.y == b.position.y;
  }
  // x + y with 32-bit wrap-around.
  int32_t GetHashCode(const Letter& letter) const {
    return static_cast<int32_t>(static_cast<uint32_t>(letter.position.x) +
                                static_cast<uint32_t>(letter.position.y));
  }
};
