// Oracle copy of the board generator as it stood before its rewrite: counts every contact between cells of
// one row, on its path or beside it.
#include "GameLogic/oracle/StartEndNeighborsComplexCalculator.h"

#include <algorithm>
#include <cstdlib>

namespace generator_oracle {

float StartEndNeighborsComplexCalculator::CalculateRowComplex01(const Row& row) const {
  // A row's cells are distinct, so each pair of grid neighbours in it is one contact seen from both cells.
  int neighbourPairs = 0;
  const std::vector<Point*>& points = row.Points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      neighbourPairs +=
          std::abs(points[i]->IndexX - points[j]->IndexX) + std::abs(points[i]->IndexY - points[j]->IndexY) ==
          1;
    }
  }
  const int density = 2 * neighbourPairs;
  const float pathContacts = static_cast<float>(2 * row.Length() - 2);
  return std::clamp((pathContacts / static_cast<float>(density) - 0.8f) * 5.0f, 0.0f, 1.0f);
}

}  // namespace generator_oracle
