// Oracle copy of the board generator as it stood before its rewrite: complexity measure: how little a row
// touches itself off its own path.
#pragma once

#include "GameLogic/oracle/ComplexCalculator.h"

namespace generator_oracle {

class StartEndNeighborsComplexCalculator : public ComplexCalculator {
 public:
  // 1 (just under) for a row touching itself only along its path, 0 from 2.5 contacts per step on.
  float CalculateRowComplex01(const Row& row) const override;
  float Weight() const override { return 2.0f; }
};

}  // namespace generator_oracle
