// A cell of a level's board: the two indices into the board's cell grid.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/JsonFields.h"

// No value equality of its own: cells are compared through PositionEqualityComparer or field by field.
class LetterPosition {
 public:
  LetterPosition() = default;
  LetterPosition(int32_t x, int32_t y) : x(x), y(y) {}

  // The first index, 0 to gridDimen - 1 (the generator's IndexX).
  int32_t X() const { return x; }
  // The second index, 0 to gridDimen - 1 (the generator's IndexY).
  int32_t Y() const { return y; }

  int32_t x = 0;
  int32_t y = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("x", &LetterPosition::x), engine::Field("y", &LetterPosition::y)};
  }
};
