// Counts every contact between cells of one row, on its path or beside it.
#include "GameLogic/StartEndNeighborsComplexCalculator.h"

#include <algorithm>

float StartEndNeighborsComplexCalculator::CalculateRowComplex01(const Row& row) const {
  int density = 0;
  for (const Point* point : row.Points) {
    for (const auto& [x, y] : {point->TopPointCoordinates(), point->BottomPointCoordinates(),
                               point->LeftPointCoordinates(), point->RightPointCoordinates()}) {
      density += row.ContainsPointWithCoordinates(x, y);
    }
  }
  const float pathContacts = static_cast<float>(2 * row.Length() - 2);
  return std::clamp((pathContacts / static_cast<float>(density) - 0.8f) * 5.0f, 0.0f, 1.0f);
}
