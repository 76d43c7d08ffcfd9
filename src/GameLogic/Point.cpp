// The generator's cell links and the rules deciding which link may be removed.
#include "GameLogic/Point.h"

#include <stdexcept>
#include <string>

namespace {

// Joins and separates grid cells so that both ends point at each other and keep matching link
// counts, throwing std::logic_error when a link is impossible. ConnectWith chooses the pair of
// sides from the relative positions and leaves pointer and count to Link, once per end. Cells are
// held by plain address, so a linked point must not be moved or destroyed.
std::string Describe(const Point& point) {
  return "[" + std::to_string(point.IndexX) + ", " + std::to_string(point.IndexY) + "]";
}

// Out of line and building its text itself, so that the link rules that call it stay small enough to inline.
[[noreturn, gnu::noinline, gnu::cold]] void Fail(const char* before, const Point& point, const char* after) {
  throw std::logic_error(before + Describe(point) + after);
}

}  // namespace

void Point::ConnectWith(Point& other) {
  bool linked = false;
  if (other.IndexY == IndexY && other.IndexX != IndexX) {
    // For cells (2, 0) and (3, 0), the first takes the second as its right side and the second
    // takes the first as its left.
    linked = other.IndexX < IndexX ? Link(left_, other) && other.Link(other.right_, *this)
                                   : Link(right_, other) && other.Link(other.left_, *this);
  } else if (other.IndexX == IndexX && other.IndexY != IndexY) {
    linked = other.IndexY < IndexY ? Link(top_, other) && other.Link(other.bottom_, *this)
                                   : Link(bottom_, other) && other.Link(other.top_, *this);
  } else {
    Fail("Points ", *this,
         (" and " + Describe(other) + " share no line or column and cannot be linked").c_str());
  }
  if (!linked) {
    Fail("Point ", *this, (" already has another neighbour where " + Describe(other) + " would go").c_str());
  }
}

bool Point::Link(Point*& side, Point& other) {
  // An existing link succeeds without being counted again; otherwise a repeated ConnectWith would
  // inflate the count that IsEndPoint relies on.
  if (side == &other) {
    return true;
  }
  if (side != nullptr) {
    return false;
  }
  side = &other;
  ++links_;
  return true;
}

void Point::DisconnectFrom(Point& other) {
  for (Point** side : {&left_, &right_, &top_, &bottom_}) {
    // The count drops only where the pointer is found, so separating unlinked points changes
    // nothing.
    if (*side == &other) {
      *side = nullptr;
      --links_;
    }
  }
  for (Point** side : {&other.left_, &other.right_, &other.top_, &other.bottom_}) {
    if (*side == this) {
      *side = nullptr;
      --other.links_;
    }
  }
}

void Point::FailNoOtherLink() const {
  Fail("Point ", *this, " has no linked neighbour besides the one excluded");
}

std::vector<LetterPosition> Point::PointsToLevelPositions(std::span<Point* const> points) {
  std::vector<LetterPosition> positions;
  positions.reserve(points.size());
  // Each entry is dereferenced, so the span must hold no null pointers.
  for (const Point* point : points) {
    positions.emplace_back(point->IndexX, point->IndexY);
  }
  return positions;
}
