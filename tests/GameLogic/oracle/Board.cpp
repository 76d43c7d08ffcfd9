// Oracle copy of the board generator as it stood before its rewrite: the generator's grid of points.
#include "GameLogic/oracle/Board.h"

namespace generator_oracle {

Board::Board(int32_t boardDimen)
    : dimen_(boardDimen), cells_(static_cast<std::size_t>(boardDimen) * boardDimen) {
  points_.reserve(cells_.size());
  for (int32_t y = 0; y < dimen_; ++y) {
    for (int32_t x = 0; x < dimen_; ++x) {
      Point& point = cells_[y * dimen_ + x];
      point.IndexX = x;
      point.IndexY = y;
      points_.push_back(&point);
    }
  }
}

}  // namespace generator_oracle
