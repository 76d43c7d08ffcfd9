// The grid: column and row counts from the constraint, then every cell placed by its index.
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/RectTransform.h"

namespace engine {
namespace {

// Measures and places children as equal cells, with the work split by axis. CalculateLayoutInput
// turns the child count and the constraint into the space the grid asks for, and SetLayout sizes
// the cells on axis 0 and sets both coordinates on axis 1. In flexible mode the row count comes
// from the rectangle's current width, so the width must be settled before axis 1 is measured.
// Partly filled rows or columns count as whole ones, which is why the divisions round up: 7 cells
// in 3 columns take 3 rows.
int CeilDivide(int a, int b) {
  return (a + b - 1) / b;
}

// How many cells of `cell` with `spacing` fit in `space`; at least 1.
int Fitting(float space, float cell, float spacing) {
  if (cell + spacing <= 0) {
    return INT_MAX;
  }
  // n cells have only n - 1 gaps, so one spacing is added to the space before dividing: 320 wide
  // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a width that rounding
  // left a hair short from losing a column.
  return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001F) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor in both passes, so it must not reach 0.
  constraintCount_ = std::max(count, 1);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  if (axis == 0) {
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDivide(count, constraintCount_);
    } else {
      // Prefers a roughly square block: 10 children give a root of about 3.16, so 4 columns, while
      // the minimum stays at one column.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float step = cellSize_.x + spacing_.x;
    // Each step includes a gap, so the one after the last column is taken off again: 3 columns of
    // 100 with spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(Padding().Horizontal() + step * static_cast<float>(minColumns) - spacing_.x,
                          Padding().Horizontal() + step * static_cast<float>(preferredColumns) - spacing_.x,
                          -1, 0);
    return;
  }
  int rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    rows = CeilDivide(count, constraintCount_);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    rows = CeilDivide(count,
                      Fitting(rectTransform().Size().x - Padding().Horizontal(), cellSize_.x, spacing_.x));
  }
  const float space =
      Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (axis == 0) {
    // Sizes first; positions need both axes and come with the vertical pass.
    for (RectTransform* child : children) {
      child->SetAnchors({0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  // With no children the clamps below would have an upper bound of 0 under a lower bound of 1,
  // which std::clamp does not allow.
  if (count == 0) {
    return;
  }
  const Vector2 size = rectTransform().Size();
  int columns = 1;
  int rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = CeilDivide(count, columns);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
    columns = CeilDivide(count, rows);
  } else {
    columns = Fitting(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
    rows = Fitting(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
  }
  // Limits the block to the columns the children can occupy, so alignment does not count empty
  // ones: 5 children with room for 8 columns use 5 columns and 1 row. This also brings down the
  // INT_MAX that Fitting can return.
  const int usedColumns = std::clamp(columns, 1, count);
  const int usedRows = std::clamp(rows, 1, CeilDivide(count, usedColumns));
  const float requiredX =
      static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
  const float requiredY =
      static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y;
  const float startX = StartOffset(0, requiredX);
  const float startY = StartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
    const int column = i % usedColumns;
    const int row = i / usedColumns;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                      cellSize_.x);
    SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
  }
}

}  // namespace engine
