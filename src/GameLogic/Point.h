// One cell of the board generator's grid graph, with its links to the neighbours still joined to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "levels/LetterPosition.h"

class Point;

// Up to four neighbouring points of one cell (its linked neighbours, or the end points beside it), in the
// fixed order Left, Right, Top, Bottom; held in place, so the generator's inner loops allocate nothing for
// them.
class NeighbourPoints {
 public:
  void Add(Point* point) { items_[count_++] = point; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Point* operator[](std::size_t i) const { return items_[i]; }
  Point* const* begin() const { return items_.data(); }
  Point* const* end() const { return items_.data() + count_; }
  operator std::span<Point* const>() const { return {items_.data(), count_}; }

 private:
  std::array<Point*, 4> items_{};
  std::size_t count_ = 0;
};

// A link always exists on both sides: A.Right() is B exactly when B.Left() is A, A.Bottom() is B exactly when
// B.Top() is A. Every "first" neighbour below is first in the order Left, Right, Top, Bottom. Links change
// only through ConnectWith and DisconnectFrom, which also keep the link count.
class Point {
 public:
  // The linked neighbour below, or nullptr.
  Point* Bottom() const { return bottom_; }
  // Column, 0 at the left.
  int32_t IndexX = 0;
  // Line, 0 at the top.
  int32_t IndexY = 0;
  Point* Left() const { return left_; }
  Point* Right() const { return right_; }
  Point* Top() const { return top_; }

  // Links both sides by relative position (a no-op when already linked); std::logic_error for points in
  // neither one line nor one column, or for a side already linked to another point.
  void ConnectWith(Point& other);
  // Removes the link to `other` on both sides, if there is one.
  void DisconnectFrom(Point& other);
  // The number of links, 0 to 4.
  int GetConnectionCount() const { return links_; }
  // Exactly one link.
  bool IsEndPoint() const { return links_ == 1; }
  bool IsConnectedTo(const Point& other) const {
    return left_ == &other || right_ == &other || top_ == &other || bottom_ == &other;
  }
  NeighbourPoints GetConnectedPoints() const {
    NeighbourPoints linked;
    for (Point* side : {left_, right_, top_, bottom_}) {
      if (side != nullptr) {
        linked.Add(side);
      }
    }
    return linked;
  }
  // The first linked neighbour that is not `q`; std::logic_error when there is none.
  Point* GetFirstOtherConnectedPoint(const Point* q) const {
    for (Point* side : {left_, right_, top_, bottom_}) {
      if (side != nullptr && side != q) {
        return side;
      }
    }
    FailNoOtherLink();
  }

  // The points as level cells (x = IndexX, y = IndexY), in the same order.
  static std::vector<LetterPosition> PointsToLevelPositions(std::span<Point* const> points);

 private:
  // Out of line, so that the walk above stays small enough to inline.
  [[noreturn]] void FailNoOtherLink() const;
  // Sets `side` to `other`, counting a new link; false when the side holds another point.
  bool Link(Point*& side, Point& other);

  Point* bottom_ = nullptr;
  Point* left_ = nullptr;
  Point* right_ = nullptr;
  Point* top_ = nullptr;
  int links_ = 0;
};
