// Oracle copy of the board generator as it stood before its rewrite: the base of the layout complexity
// measures: a weighted mean over the rows of a per-row score in [0, 1].
#pragma once

#include <algorithm>
#include <span>

#include "GameLogic/oracle/Row.h"

namespace generator_oracle {

class ComplexCalculator {
 public:
  virtual ~ComplexCalculator() = default;

  // The row's score, meant to lie in [0, 1].
  virtual float CalculateRowComplex01(const Row& row) const = 0;
  // The measure's share of the ideal complexity.
  virtual float Weight() const = 0;

  // (sum of the clamped row scores, in row order) / row count x Weight, all in single precision.
  float CalculateComplex(std::span<const Row> rows) const {
    float sum = 0;
    for (const Row& row : rows) {
      sum += std::clamp(CalculateRowComplex01(row), 0.0f, 1.0f);
    }
    return sum / static_cast<float>(rows.size()) * Weight();
  }
};

}  // namespace generator_oracle
