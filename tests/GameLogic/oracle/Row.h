// Oracle copy of the board generator as it stood before its rewrite: a path of orthogonally neighbouring
// points on the generator's board; one row later carries one word.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/oracle/Board.h"
#include "GameLogic/oracle/Point.h"

namespace generator_oracle {

// A row shares ownership of its board, so its points (and the neighbours they link to) stay valid as long as
// any row of the layout is kept.
class Row {
 public:
  // The points in path order; the word's first letter goes on the first point.
  std::vector<Point*> Points;
  // End points of other rows next to the last point on the grid without being linked to it.
  NeighbourPoints ConnectablePointsEnd;
  // End points of other rows next to the first point on the grid without being linked to it.
  NeighbourPoints ConnectablePointsStart;
  // The row that carries the pack word: never joined further, exempt from the length check.
  bool IsPackWord = false;

  int32_t Length() const { return static_cast<int32_t>(Points.size()); }
  // Both connectable lists together.
  int32_t PossiblePointsCount() const {
    return static_cast<int32_t>(ConnectablePointsStart.size() + ConnectablePointsEnd.size());
  }

  // The whole path through `point`, read from its end that the walk along first neighbours reaches;
  // std::logic_error when the links do not form a path there.
  static Row FromPoint(Point* point, const std::shared_ptr<Board>& board);
  // One row of self and other, linked end to end where other's first or last point is connectable to self's
  // start or end (first matching case: other's first at self's start, other's last at self's start, other's
  // first at self's end, other's last at self's end); std::invalid_argument when other is not connectable.
  static Row ConnectRows(const Row& self, const Row& other, const std::shared_ptr<Board>& board);
  // chain[0] joined with chain[1], the result with chain[2], and so on; nothing when a join fails.
  static std::optional<Row> ConnectChainOfRows(std::span<const Row> chain,
                                               const std::shared_ptr<Board>& board);
  // std::invalid_argument unless other's first or last point is in self's start or end list.
  static void ThrowIfRowDontConnected(const Row& self, const Row& other);
  // The cells beside `point`, in the order Left, Right, Top, Bottom, that are not linked to it, are end
  // points and do not belong to pointsInRow.
  static NeighbourPoints GetConnectableRowPoints(const Point& point, Board& board,
                                                 std::span<Point* const> pointsInRow);

  // Reverses the path and swaps the two connectable lists to match.
  void FlipPoints();
  // Recomputes both connectable lists from the current ends.
  void UpdateConnectableRowPoints() {
    ConnectablePointsStart = GetConnectableRowPoints(*Points.front(), *board_, Points);
    ConnectablePointsEnd = GetConnectableRowPoints(*Points.back(), *board_, Points);
  }
  // The point is this row's first or last point.
  bool IsStartPointForRow(const Point* point) const {
    return !Points.empty() && (Points.front() == point || Points.back() == point);
  }
  // The length of this row and other joined.
  int32_t GetSizeForConnectedRows(const Row& other) const { return Length() + other.Length(); }

 private:
  std::shared_ptr<Board> board_;
};

}  // namespace generator_oracle
