// Oracle copy of the board generator as it stood before its rewrite: counts turns against the row's first
// point, not against the previous one.
#include "GameLogic/oracle/StraightComplexCalculator.h"

#include <algorithm>
#include <cmath>

namespace generator_oracle {

float StraightComplexCalculator::CalculateRowComplex01(const Row& row) const {
  const Point* first = row.Points.front();
  bool offLine = false;
  bool offColumn = false;
  int turns = 0;
  for (std::size_t i = 1; i < row.Points.size(); ++i) {
    const Point* point = row.Points[i];
    const bool a = point->IndexY != first->IndexY || offLine;
    const bool b = point->IndexX != first->IndexX || offColumn;
    if (a && b) {
      ++turns;
      offLine = false;
      offColumn = false;
    } else {
      offLine = a;
      offColumn = b;
    }
  }
  const float m = static_cast<float>(row.Length() - 2) * 0.5f + 0.5f;
  return std::clamp(1.0f - std::fabs(m - static_cast<float>(turns)) / m, 0.0f, 1.0f);
}

}  // namespace generator_oracle
