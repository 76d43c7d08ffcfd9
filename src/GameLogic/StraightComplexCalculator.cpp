// Counts turns against the row's first point, not against the previous one.
#include "GameLogic/StraightComplexCalculator.h"

#include <algorithm>
#include <cmath>

float StraightComplexCalculator::CalculateRowComplex01(const Row& row) const {
  const Point* first = row.Points.front();
  bool offLine = false;
  bool offColumn = false;
  int turns = 0;
  for (std::size_t i = 1; i < row.Points.size(); ++i) {
    const Point* point = row.Points[i];
    const bool a = (point->IndexY != first->IndexY) | offLine;
    const bool b = (point->IndexX != first->IndexX) | offColumn;
    // Without a branch: whether a point turns is as good as random.
    const bool turn = a & b;
    turns += turn;
    offLine = a & !turn;
    offColumn = b & !turn;
  }
  const float m = static_cast<float>(row.Length() - 2) * 0.5f + 0.5f;
  return std::clamp(1.0f - std::fabs(m - static_cast<float>(turns)) / m, 0.0f, 1.0f);
}
