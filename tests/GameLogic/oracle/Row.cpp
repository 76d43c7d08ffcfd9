// Oracle copy of the board generator as it stood before its rewrite: reading paths off the board and joining
// them end to end.
#include "GameLogic/oracle/Row.h"

#include <stdexcept>
#include <string>

namespace generator_oracle {

namespace {

// Reads paths off the linked board as rows and joins rows end to end. A path is walked to one of
// its ends, then collected up to the other; both connectable lists are then computed from the
// board, and joins are decided from self's lists alone. A join also links two points of the shared
// board, so nearby rows hold outdated lists until UpdateConnectableRowPoints runs on them.
bool Holds(const NeighbourPoints& points, const Point* point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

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
  // With two or three points on the path this walk takes at most one step, since both neighbours
  // of a middle point are ends. For A-B-C entered at B, whose first link is C, the row becomes C,
  // B, A.
  Point* end = point;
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
    Point* next = previous == nullptr || current->IsEndPoint()
                      ? current->GetConnectedPoints()[0]
                      : current->GetFirstOtherConnectedPoint(previous);
    row.Points.push_back(next);
    if (next->IsEndPoint()) {
      break;
    }
    if (row.Points.size() > maxSteps) {
      throw std::logic_error("The path from " + Describe(*end) + " never reaches its other end");
    }
    previous = current;
    current = next;
  }
  row.UpdateConnectableRowPoints();
  return row;
}

// Self's points fill the front of the result in all four cases, reversed when its start is the
// touching end; Generator::GenerateRows finds the newly linked pair by self's length. Self a, b, c
// and other x, y with x beside a give c, b, a, x, y.
Row Row::ConnectRows(const Row& self, const Row& other, const std::shared_ptr<Board>& board) {
  ThrowIfRowDontConnected(self, other);
  Row joined;
  joined.board_ = board;
  std::vector<Point*>& points = joined.Points;
  points.reserve(self.Points.size() + other.Points.size());
  Point* first = other.Points.front();
  Point* last = other.Points.back();
  if (Holds(self.ConnectablePointsStart, first)) {
    points.assign(self.Points.rbegin(), self.Points.rend());
    points.insert(points.end(), other.Points.begin(), other.Points.end());
    self.Points.front()->ConnectWith(*first);
  } else if (Holds(self.ConnectablePointsStart, last)) {
    points.assign(self.Points.rbegin(), self.Points.rend());
    points.insert(points.end(), other.Points.rbegin(), other.Points.rend());
    self.Points.front()->ConnectWith(*last);
  } else if (Holds(self.ConnectablePointsEnd, first)) {
    points.assign(self.Points.begin(), self.Points.end());
    points.insert(points.end(), other.Points.begin(), other.Points.end());
    self.Points.back()->ConnectWith(*first);
  } else {
    // ThrowIfRowDontConnected has ruled out no match, so other's last point is at self's end.
    points.assign(self.Points.begin(), self.Points.end());
    points.insert(points.end(), other.Points.rbegin(), other.Points.rend());
    self.Points.back()->ConnectWith(*last);
  }
  joined.UpdateConnectableRowPoints();
  return joined;
}

std::optional<Row> Row::ConnectChainOfRows(std::span<const Row> chain, const std::shared_ptr<Board>& board) {
  if (chain.empty()) {
    return std::nullopt;
  }
  Row joined = chain[0];
  try {
    for (std::size_t i = 1; i < chain.size(); ++i) {
      // A row occurring twice in the chain fails here, as its ends already belong to joined and
      // are left out of joined's lists. Links made by earlier joins then remain on the board.
      joined = ConnectRows(joined, chain[i], board);
    }
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  return joined;
}

void Row::ThrowIfRowDontConnected(const Row& self, const Row& other) {
  for (const Point* end : {other.Points.front(), other.Points.back()}) {
    if (Holds(self.ConnectablePointsStart, end) || Holds(self.ConnectablePointsEnd, end)) {
      return;
    }
  }
  throw std::invalid_argument("The row from " + Describe(*other.Points.front()) +
                              " has no end beside an end of the row from " + Describe(*self.Points.front()));
}

NeighbourPoints Row::GetConnectableRowPoints(const Point& point, Board& board,
                                             std::span<Point* const> pointsInRow) {
  NeighbourPoints connectable;
  auto consider = [&](const Point* link, int32_t x, int32_t y) {
    if (link != nullptr) {
      return;
    }
    Point* neighbour = board.At(x, y);
    // An inner point already has two links. The row's own points are excluded because a four-point
    // row bent round a 2 x 2 square has its ends side by side and would become its own partner.
    if (neighbour != nullptr && neighbour->IsEndPoint() &&
        std::find(pointsInRow.begin(), pointsInRow.end(), neighbour) == pointsInRow.end()) {
      connectable.Add(neighbour);
    }
  };
  // The order of these calls decides which row a random index picks in AssemblePackWord, so
  // changing it changes the rows a seed gives.
  consider(point.Left(), point.IndexX - 1, point.IndexY);
  consider(point.Right(), point.IndexX + 1, point.IndexY);
  consider(point.Top(), point.IndexX, point.IndexY - 1);
  consider(point.Bottom(), point.IndexX, point.IndexY + 1);
  return connectable;
}

void Row::FlipPoints() {
  std::reverse(Points.begin(), Points.end());
  // No links change, so swapping the lists is enough.
  std::swap(ConnectablePointsStart, ConnectablePointsEnd);
}

}  // namespace generator_oracle
