// Oracle copy of the board generator as it stood before its rewrite: complexity measure: three-letter rows
// are welcome.
#pragma once

#include "GameLogic/oracle/ComplexCalculator.h"

namespace generator_oracle {

class ThreeComplexCalculator : public ComplexCalculator {
 public:
  // 1 for a three-cell row, else 0.
  float CalculateRowComplex01(const Row& row) const override { return row.Length() == 3 ? 1.0f : 0.0f; }
  float Weight() const override { return 1.5f; }
};

}  // namespace generator_oracle
