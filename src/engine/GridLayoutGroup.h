// Equal cells in rows, filled from the upper-left along each row (a board of letter tiles).
#pragma once

#include "engine/LayoutGroup.h"
#include "engine/Vector2.h"

namespace engine {

enum class GridConstraint {
  Flexible,          // as many columns as fit the width
  FixedColumnCount,  // ConstraintCount columns
  FixedRowCount,     // ConstraintCount rows
};

// Every child gets CellSize; the block of cells is placed by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
 public:
  // 100 × 100 by default.
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { constraint_ = constraint; }
  // At least 1; 2 by default.
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
