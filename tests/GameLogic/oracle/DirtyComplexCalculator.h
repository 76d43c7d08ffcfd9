// Oracle copy of the board generator as it stood before its rewrite: complexity measure: a four-cell row
// closed into a 2 x 2 square is dull.
#pragma once

#include <cstdlib>

#include "GameLogic/oracle/ComplexCalculator.h"

namespace generator_oracle {

class DirtyComplexCalculator : public ComplexCalculator {
 public:
  // 0 for a four-cell row whose ends are grid neighbours, else 1.
  float CalculateRowComplex01(const Row& row) const override {
    if (row.Length() != 4) {
      return 1.0f;
    }
    const Point* first = row.Points.front();
    const Point* last = row.Points.back();
    return std::abs(first->IndexX - last->IndexX) + std::abs(first->IndexY - last->IndexY) == 1 ? 0.0f : 1.0f;
  }
  float Weight() const override { return 1.5f; }
};

}  // namespace generator_oracle
