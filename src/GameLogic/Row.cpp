// Reading a path off the linked board.
#include "GameLogic/Row.h"

#include <stdexcept>
#include <string>

namespace {

// Rebuilds a row from the links between points and finds the ends of other rows beside it.
// FromPoint looks for an end, collects the points from there to the opposite end, and then fills
// the connectable lists through GetConnectableRowPoints, which needs the finished point list.
std::string Describe(const Point& point) {
  return "[" + std::to_string(point.IndexX) + ", " + std::to_string(point.IndexY) + "]";
}

}  // namespace

Row Row::FromPoint(Point* point, const std::shared_ptr<Board>& board) {
  if (point->GetConnectionCount() > 2) {
    throw std::logic_error("A row cannot start at the branching point " + Describe(*point));
  }
  // A walk longer than the board has cells is going round a cycle, which the link removal never leaves.
  const std::size_t maxSteps = board->Points().size();
  Point* end = point;
  // A point with one link is itself an end and skips the loop; a point with no links has nowhere
  // to go and throws.
  for (std::size_t steps = 0; end->GetConnectionCount() != 1; ++steps) {
    const NeighbourPoints linked = end->GetConnectedPoints();
    if (linked.empty() || steps > maxSteps) {
      throw std::logic_error("The links at " + Describe(*point) + " form no path with an end");
    }
    end = linked[0];
  }
  Row row;
  row.board_ = board;
  // Fresh paths have two or three points.
  row.Points.reserve(3);
  row.Points.push_back(end);
  const Point* previous = nullptr;
  Point* current = end;
  while (true) {
    // The first point has no previous one, so its own link is taken; later steps take the link
    // that does not lead back. For A-B-C the list grows A, B, C and stops at C.
    Point* next = previous == nullptr || current->IsEndPoint()
                      ? current->GetConnectedPoints()[0]
                      : current->GetFirstOtherConnectedPoint(previous);
    row.Points.push_back(next);
    if (next->IsEndPoint()) {
      break;
    }
    // A path holds a cell once, so on a board of 25 points a 26th entry means the walk is
    // repeating itself.
    if (row.Points.size() > maxSteps) {
      throw std::logic_error("The path from " + Describe(*end) + " never reaches its other end");
    }
    previous = current;
    current = next;
  }
  row.UpdateConnectableRowPoints();
  return row;
}

NeighbourPoints Row::GetConnectableRowPoints(const Point& point, Board& board,
                                             std::span<Point* const> pointsInRow) {
  NeighbourPoints connectable;
  auto consider = [&](const Point* link, int32_t x, int32_t y) {
    if (link != nullptr) {
      return;
    }
    Point* neighbour = board.At(x, y);
    // The membership test keeps a row from being offered its own other end: in the row (0,0),
    // (0,1), (1,1), (1,0) the two ends are neighbours without a link.
    if (neighbour != nullptr && neighbour->IsEndPoint() &&
        std::find(pointsInRow.begin(), pointsInRow.end(), neighbour) == pointsInRow.end()) {
      connectable.Add(neighbour);
    }
  };
  consider(point.Left(), point.IndexX - 1, point.IndexY);
  consider(point.Right(), point.IndexX + 1, point.IndexY);
  consider(point.Top(), point.IndexX, point.IndexY - 1);
  consider(point.Bottom(), point.IndexX, point.IndexY + 1);
  return connectable;
}
