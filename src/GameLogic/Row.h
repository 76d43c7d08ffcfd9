// A path of orthogonally neighbouring points on the generator's board; one row later carries one word.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/Board.h"
#include "GameLogic/Point.h"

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
  // The cells beside `point`, in the order Left, Right, Top, Bottom, that are not linked to it, are end
  // points and do not belong to pointsInRow.
  static NeighbourPoints GetConnectableRowPoints(const Point& point, Board& board,
                                                 std::span<Point* const> pointsInRow);

  // Recomputes both connectable lists from the current ends.
  void UpdateConnectableRowPoints() {
    ConnectablePointsStart = GetConnectableRowPoints(*Points.front(), *board_, Points);
    ConnectablePointsEnd = GetConnectableRowPoints(*Points.back(), *board_, Points);
  }

 private:
  std::shared_ptr<Board> board_;
};
