// Oracle copy of the board generator as it stood before its rewrite: complexity measure: how often a row
// leaves both the line and the column it last turned from.
#pragma once

#include "GameLogic/oracle/ComplexCalculator.h"

namespace generator_oracle {

class StraightComplexCalculator : public ComplexCalculator {
 public:
  // 1 for (n - 1) / 2 turns, falling off linearly on both sides; 0 for a straight row.
  float CalculateRowComplex01(const Row& row) const override;
  float Weight() const override { return 4.0f; }
};

}  // namespace generator_oracle
