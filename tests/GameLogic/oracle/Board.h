// Oracle copy of the board generator as it stood before its rewrite: the board generator's square grid of
// points: the flat list line by line and the cell lookup [IndexY][IndexX].
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/oracle/Point.h"

namespace generator_oracle {

class Board {
 public:
  // N x N unlinked points; IndexY from 0 and, in each line, IndexX from 0.
  explicit Board(int32_t boardDimen);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  int32_t Dimen() const { return dimen_; }
  // The point at column x and line y, or nullptr outside the board; valid while the board lives.
  Point* At(int32_t x, int32_t y) {
    return x < 0 || y < 0 || x >= dimen_ || y >= dimen_ ? nullptr : &cells_[y * dimen_ + x];
  }
  // All points in board-list order (line by line); valid while the board lives.
  const std::vector<Point*>& Points() const { return points_; }

 private:
  int32_t dimen_;
  std::vector<Point> cells_;
  std::vector<Point*> points_;
};

}  // namespace generator_oracle
