// Link removal, reading the paths off, the pack row and the joins, on the compact layout.
#include "GameLogic/GeneratorLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>

#include "lang/Convert.h"
#include "lang/IntroSort.h"

namespace {

constexpr uint8_t kLeft = 1;
constexpr uint8_t kRight = 2;
constexpr uint8_t kTop = 4;
constexpr uint8_t kBottom = 8;
constexpr std::array<uint8_t, 4> kSides = {kLeft, kRight, kTop, kBottom};

// Left and Right, and Top and Bottom, are neighbouring bits: swapping each pair turns every side around.
constexpr uint8_t Opposite(uint8_t side) {
  return static_cast<uint8_t>(((side & (kLeft | kTop)) << 1) | ((side & (kRight | kBottom)) >> 1));
}
static_assert(Opposite(kLeft) == kRight && Opposite(kRight) == kLeft && Opposite(kTop) == kBottom &&
              Opposite(kBottom) == kTop);

// The first side of a mask in the order Left, Right, Top, Bottom.
constexpr uint8_t FirstSide(uint32_t mask) {
  return static_cast<uint8_t>(mask & (0u - mask));
}

int32_t Count(std::size_t size) {
  return static_cast<int32_t>(size);
}

// The place of `value` in an ascending list that holds it. The halving steps depend on the length alone, and
// each picks its half without a branch, where a search that branches mispredicts half its steps.
inline std::ptrdiff_t Rank(const std::vector<int32_t>& list, int32_t value) {
  const int32_t* base = list.data();
  for (std::size_t length = list.size(); length > 1; length -= length / 2) {
    base += base[length / 2] < value ? length / 2 : 0;
  }
  return base - list.data() + (*base < value ? 1 : 0);
}

}  // namespace

bool GeneratorLayout::Cells::Holds(int32_t c) const {
  for (int32_t i = 0; i < count; ++i) {
    if (cell[static_cast<std::size_t>(i)] == c) {
      return true;
    }
  }
  return false;
}

void GeneratorLayout::Cells::Drop(int32_t a, int32_t b) {
  // Written always and kept when it stays: no branch to mispredict.
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t c = cell[static_cast<std::size_t>(i)];
    cell[static_cast<std::size_t>(kept)] = c;
    kept += (c != a) & (c != b);
  }
  count = kept;
}

GeneratorLayout::GeneratorLayout(int32_t boardDimen)
    : dimen_(boardDimen),
      cellCount_(boardDimen * boardDimen),
      grid_(static_cast<std::size_t>(cellCount_)),
      links_(grid_.size()),
      linkCount_(grid_.size()),
      endNeighbours_(grid_.size()),
      checkedAt_(grid_.size()),
      owner_(grid_.size()),
      taken_(grid_.size()) {
  offset_[kLeft] = -1;
  offset_[kRight] = 1;
  offset_[kTop] = -dimen_;
  offset_[kBottom] = dimen_;
  for (int32_t y = 0; y < dimen_; ++y) {
    for (int32_t x = 0; x < dimen_; ++x) {
      grid_[static_cast<std::size_t>(y * dimen_ + x)] =
          static_cast<uint8_t>((x > 0 ? kLeft : 0) | (x < dimen_ - 1 ? kRight : 0) | (y > 0 ? kTop : 0) |
                               (y < dimen_ - 1 ? kBottom : 0));
    }
  }
  gridLinkCount_.resize(grid_.size());
  for (std::size_t i = 0; i < grid_.size(); ++i) {
    gridLinkCount_[i] = static_cast<uint8_t>(std::popcount(grid_[i]));
  }
  candidates_.reserve(grid_.size());
  rows_.reserve(grid_.size());
  order_.reserve(grid_.size());
  mergeable_.reserve(grid_.size());
}

void GeneratorLayout::LinkAll() {
  links_ = grid_;
  linkCount_ = gridLinkCount_;
  wholeGrid_ = true;
  // No grid cell has a single neighbour, so there is no end point yet.
  std::fill(endNeighbours_.begin(), endNeighbours_.end(), 0);
}

void GeneratorLayout::LoadLinks(const Board& board) {
  wholeGrid_ = false;
  for (const Point* point : board.Points()) {
    const auto i = static_cast<std::size_t>(point->IndexY * dimen_ + point->IndexX);
    links_[i] = static_cast<uint8_t>(
        (point->Left() != nullptr ? kLeft : 0) | (point->Right() != nullptr ? kRight : 0) |
        (point->Top() != nullptr ? kTop : 0) | (point->Bottom() != nullptr ? kBottom : 0));
    linkCount_[i] = static_cast<uint8_t>(point->GetConnectionCount());
  }
  for (std::size_t i = 0; i < grid_.size(); ++i) {
    uint8_t ends = 0;
    for (uint8_t side : kSides) {
      ends += (links_[i] & side) != 0 && linkCount_[static_cast<std::size_t>(Beside(Count(i), side))] == 1;
    }
    endNeighbours_[i] = ends;
  }
}

void GeneratorLayout::StoreLinks(Board& board) const {
  for (int32_t y = 0; y < dimen_; ++y) {
    for (int32_t x = 0; x < dimen_; ++x) {
      Point& point = *board.At(x, y);
      const uint8_t links = links_[static_cast<std::size_t>(y * dimen_ + x)];
      for (const auto& [side, other, linked] : {std::tuple{kRight, board.At(x + 1, y), point.Right()},
                                                std::tuple{kBottom, board.At(x, y + 1), point.Bottom()}}) {
        if ((links & side) != 0 && linked == nullptr) {
          point.ConnectWith(*other);
        } else if ((links & side) == 0 && linked != nullptr) {
          point.DisconnectFrom(*linked);
        }
      }
    }
  }
}

// May the link from `cell` (S) on `side` to its neighbour N go? Not when N would be cut off, nor when a cell
// with two links would be left between two end points (the three would then have no path of their own).
[[gnu::always_inline]] inline bool GeneratorLayout::IsRemovable(int32_t cell, uint8_t side) const {
  const auto n = static_cast<std::size_t>(Beside(cell, side));
  const auto s = static_cast<std::size_t>(cell);
  const uint8_t neighbourLinks = linkCount_[n];
  // With two links, the one that is not the given side is all that is left of the mask; with more the mask
  // names several sides and the cell itself stands in. The answer is put together without a branch: each of
  // the tests goes either way about as often.
  const auto x = static_cast<std::size_t>(Beside(Count(n), links_[n] & ~Opposite(side)));
  const auto y = static_cast<std::size_t>(Beside(cell, links_[s] & ~side));
  const uint8_t selfLinks = linkCount_[s];
  const uint8_t endsBesideX = endNeighbours_[x];
  const uint8_t endsBesideSelf = endNeighbours_[s];
  const uint8_t endsBesideY = endNeighbours_[y];
  const bool strandsNeighbour = (neighbourLinks == 2) & ((endsBesideX == 2) | (endsBesideSelf == 2));
  const bool strandsSelf = (selfLinks == 2) & (endsBesideY == 2);
  return (neighbourLinks != 1) & !strandsNeighbour & !strandsSelf;
}

[[gnu::always_inline]] inline bool GeneratorLayout::CouldRemoveConnection(int32_t cell) const {
  const auto i = static_cast<std::size_t>(cell);
  if (linkCount_[i] < 2) {
    return false;
  }
  for (uint32_t rest = links_[i]; rest != 0; rest &= rest - 1) {
    if (IsRemovable(cell, FirstSide(rest))) {
      return true;
    }
  }
  return false;
}

int32_t GeneratorLayout::RemoveRandomConnection(int32_t cell, lang::Random& random) {
  std::array<uint8_t, 4> options{};
  int32_t count = 0;
  for (uint32_t rest = links_[static_cast<std::size_t>(cell)]; rest != 0; rest &= rest - 1) {
    const uint8_t side = FirstSide(rest);
    options[static_cast<std::size_t>(count)] = side;
    count += IsRemovable(cell, side);
  }
  if (count == 0) {
    return -1;
  }
  const uint8_t side = options[static_cast<std::size_t>(random.Next(count))];
  Unlink(cell, side);
  return Beside(cell, side);
}

void GeneratorLayout::Unlink(int32_t cell, uint8_t side) {
  const auto a = static_cast<std::size_t>(cell);
  const auto b = static_cast<std::size_t>(Beside(cell, side));
  endNeighbours_[a] -= linkCount_[b] == 1;
  endNeighbours_[b] -= linkCount_[a] == 1;
  links_[a] &= static_cast<uint8_t>(~side);
  links_[b] &= static_cast<uint8_t>(~Opposite(side));
  --linkCount_[a];
  --linkCount_[b];
  for (std::size_t end : {a, b}) {
    if (linkCount_[end] == 1) {
      ++endNeighbours_[static_cast<std::size_t>(Beside(Count(end), links_[end]))];
    }
  }
}

void GeneratorLayout::Link(int32_t a, int32_t b) {
  uint8_t side;
  if (a / dimen_ == b / dimen_) {
    side = b < a ? kLeft : kRight;
  } else {
    side = b < a ? kTop : kBottom;
  }
  links_[static_cast<std::size_t>(a)] |= side;
  links_[static_cast<std::size_t>(b)] |= Opposite(side);
  ++linkCount_[static_cast<std::size_t>(a)];
  ++linkCount_[static_cast<std::size_t>(b)];
}

[[gnu::always_inline]] inline void GeneratorLayout::Recheck(int32_t cell) {
  const auto at = static_cast<std::size_t>(cell);
  if (checkedAt_[at] >= removal_) {
    return;
  }
  checkedAt_[at] = removal_;
  if (!CouldRemoveConnection(cell)) {
    checkedAt_[at] = kDropped;
    candidates_.erase(candidates_.begin() + Rank(candidates_, cell));
  }
}

[[gnu::always_inline]] inline void GeneratorLayout::RecheckLinked(int32_t cell) {
  for (uint32_t rest = links_[static_cast<std::size_t>(cell)]; rest != 0; rest &= rest - 1) {
    Recheck(Beside(cell, FirstSide(rest)));
  }
}

bool GeneratorLayout::RemoveComplexConnections(lang::Random& random) {
  // The candidates stay in board-list order, so the drawn place in the list names the cell directly; the
  // flags answer membership. The removal that last re-checked each cell: one look per removal is enough.
  candidates_.resize(grid_.size());
  std::iota(candidates_.begin(), candidates_.end(), 0);
  std::fill(checkedAt_.begin(), checkedAt_.end(), -1);
  removal_ = 0;
  while (!candidates_.empty()) {
    const int32_t chosen = candidates_[static_cast<std::size_t>(random.Next(Count(candidates_.size())))];
    const int32_t unlinked = RemoveRandomConnection(chosen, random);
    if (unlinked < 0) {
      return false;
    }
    // Every cell passes on the whole grid, and after each filter every candidate passes; links loaded from a
    // board need the first filter to look at every cell. A cell's answer is read from its links, its linked
    // neighbours' links, and how many end points are linked to it, to its linked neighbours and to theirs.
    // The removal changed the links of its two cells only; their linked neighbours read those links only
    // where a cell has two links left (the grid has no triangles, so nothing else of theirs changed). And it
    // changed the end-point count only of the one cell still linked to either of them if that one has just
    // become an end point.
    if (removal_++ == 0 && !wholeGrid_) {
      for (int32_t cell = 0; cell < cellCount_; ++cell) {
        Recheck(cell);
      }
      continue;
    }
    for (int32_t end : {chosen, unlinked}) {
      Recheck(end);
      if (linkCount_[static_cast<std::size_t>(end)] == 2) {
        RecheckLinked(end);
      }
    }
    for (int32_t end : {chosen, unlinked}) {
      const auto at = static_cast<std::size_t>(end);
      if (linkCount_[at] != 1) {
        continue;
      }
      // Through a neighbour of it with one more link, that count is read from two links away.
      const int32_t stillLinked = Beside(end, links_[at]);
      Recheck(stillLinked);
      for (uint32_t rest = links_[static_cast<std::size_t>(stillLinked)]; rest != 0; rest &= rest - 1) {
        const int32_t first = Beside(stillLinked, FirstSide(rest));
        Recheck(first);
        if (linkCount_[static_cast<std::size_t>(first)] == 2) {
          RecheckLinked(first);
        }
      }
    }
  }
  return std::all_of(linkCount_.begin(), linkCount_.end(), [](uint8_t links) { return links < 3; });
}

namespace {

std::string Describe(int32_t cell, int32_t dimen) {
  return "[" + std::to_string(cell % dimen) + ", " + std::to_string(cell / dimen) + "]";
}

}  // namespace

int32_t GeneratorLayout::ReadRow(int32_t start) {
  // A walk longer than the board has cells is going round a cycle.
  const int32_t maxSteps = cellCount_;
  int32_t end = start;
  for (int32_t steps = 0; linkCount_[static_cast<std::size_t>(end)] != 1; ++steps) {
    const uint8_t links = links_[static_cast<std::size_t>(end)];
    if (links == 0 || steps > maxSteps) {
      throw std::logic_error("The links at " + Describe(start, dimen_) + " form no path with an end");
    }
    end = Beside(end, FirstSide(links));
  }
  RowEnds row;
  row.first = end;
  row.length = 1;
  taken_[static_cast<std::size_t>(end)] = 1;
  int32_t current = end;
  uint8_t back = 0;
  while (true) {
    const uint8_t side = FirstSide(links_[static_cast<std::size_t>(current)] & ~back);
    if (side == 0) {
      throw std::logic_error("Point " + Describe(current, dimen_) +
                             " has no linked neighbour besides the one excluded");
    }
    const int32_t next = Beside(current, side);
    taken_[static_cast<std::size_t>(next)] = 1;
    ++row.length;
    if (linkCount_[static_cast<std::size_t>(next)] == 1) {
      row.last = next;
      break;
    }
    if (row.length > maxSteps) {
      throw std::logic_error("The path from " + Describe(end, dimen_) + " never reaches its other end");
    }
    back = Opposite(side);
    current = next;
  }
  UpdateConnectable(row);
  return Append(row);
}

GeneratorLayout::Cells GeneratorLayout::ConnectableCells(int32_t end, int32_t otherEnd) const {
  // Every end point of a path is one of its two ends, so the only end point of the row beside this end can be
  // its other end.
  Cells cells;
  const auto at = static_cast<std::size_t>(end);
  for (uint32_t rest = grid_[at] & ~links_[at]; rest != 0; rest &= rest - 1) {
    const int32_t beside = Beside(end, FirstSide(rest));
    cells.cell[static_cast<std::size_t>(cells.count)] = beside;
    cells.count += (linkCount_[static_cast<std::size_t>(beside)] == 1) & (beside != otherEnd);
  }
  return cells;
}

void GeneratorLayout::UpdateConnectable(RowEnds& row) const {
  row.start = ConnectableCells(row.first, row.last);
  row.end = ConnectableCells(row.last, row.first);
}

void GeneratorLayout::Flip(RowEnds& row) const {
  std::swap(row.first, row.last);
  std::swap(row.start, row.end);
}

bool GeneratorLayout::Join(const RowEnds& self, const RowEnds& other, RowEnds& joined, int32_t& linkedSelf,
                           int32_t& linkedOther) {
  joined = RowEnds{};
  joined.length = self.length + other.length;
  if (self.start.Holds(other.first)) {
    joined.first = self.last;
    joined.last = other.last;
    linkedSelf = self.first;
    linkedOther = other.first;
  } else if (self.start.Holds(other.last)) {
    joined.first = self.last;
    joined.last = other.first;
    linkedSelf = self.first;
    linkedOther = other.last;
  } else if (self.end.Holds(other.first)) {
    joined.first = self.first;
    joined.last = other.last;
    linkedSelf = self.last;
    linkedOther = other.first;
  } else if (self.end.Holds(other.last)) {
    joined.first = self.first;
    joined.last = other.first;
    linkedSelf = self.last;
    linkedOther = other.last;
  } else {
    return false;
  }
  Link(linkedSelf, linkedOther);
  UpdateConnectable(joined);
  return true;
}

int32_t GeneratorLayout::Append(const RowEnds& row) {
  rows_.push_back(row);
  order_.push_back(Count(rows_.size()) - 1);
  return order_.back();
}

void GeneratorLayout::Remove(int32_t row) {
  order_.erase(order_.begin() + Rank(order_, row));
}

void GeneratorLayout::IndexEnds() {
  std::fill(owner_.begin(), owner_.end(), -1);
  for (int32_t row : order_) {
    owner_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].first)] = row;
    owner_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].last)] = row;
  }
}

bool GeneratorLayout::CouldMergeRow(const RowEnds& row, int32_t maxRowSize) const {
  if (row.isPackWord) {
    return false;
  }
  for (const Cells* cells : {&row.start, &row.end}) {
    for (int32_t i = 0; i < cells->count; ++i) {
      const int32_t at = owner_[static_cast<std::size_t>(cells->cell[static_cast<std::size_t>(i)])];
      if (at >= 0) {
        const RowEnds& partner = rows_[static_cast<std::size_t>(at)];
        if (!partner.isPackWord && partner.length + row.length <= maxRowSize) {
          return true;
        }
      }
    }
  }
  return false;
}

namespace {

// A three-point row weighs as ten when it is the first operand only: no consistent order, which the exact
// sort steps make reproducible. It cannot carry a partition scan off the list (where the sort would throw):
// no row compares below itself, so the left scan stops at the pivot, and the median of three leaves at the
// low end a row the pivot does not compare below, so the right scan stops there.
constexpr auto MergeOrder = [](const MergeCandidate& r1, const MergeCandidate& r2) {
  const int32_t first = r1.length == 3 ? 10 : r1.length;
  return first - r2.length;
};

// The place the biased draw picks among `count` joinable rows: the draw to the tenth power, scaled and
// rounded half to even. Four products come within a few units in the last place of the library's power,
// which decides the rounding unless the scaled value lies that close to a half; only then is it asked.
int32_t BiasedPlace(double draw, std::size_t count) {
  const double scale = static_cast<double>(count - 1);
  const double square = draw * draw;
  const double fourth = square * square;
  const double near = fourth * fourth * square * scale;
  const double whole = std::floor(near);
  const double fraction = near - whole;
  if (std::abs(fraction - 0.5) > 1e-9) {
    return static_cast<int32_t>(whole) + (fraction > 0.5 ? 1 : 0);
  }
  return lang::Convert::ToInt32(std::pow(draw, 10.0) * scale);
}

}  // namespace

void GeneratorLayout::SortRowsForMerge(std::span<MergeCandidate> candidates) {
  lang::IntroSort(candidates, MergeOrder);
}

bool GeneratorLayout::MakeRows(int32_t minRowSize, int32_t maxRowSize, int32_t packWordLength,
                               lang::Random& random) {
  for (uint8_t links : linkCount_) {
    if (links == 0 || links > 2) {
      throw std::logic_error("The row phase needs every point on a path, but a point has " +
                             std::to_string(links) + " links");
    }
  }
  rows_.clear();
  order_.clear();
  std::fill(taken_.begin(), taken_.end(), 0);
  // Reading rows in board order: the first cell not yet in a row always starts the next one.
  for (int32_t cell = 0; cell < cellCount_; ++cell) {
    if (taken_[static_cast<std::size_t>(cell)] == 0) {
      ReadRow(cell);
    }
  }
  IndexEnds();
  if (packWordLength != 0 && !AssemblePackWord(packWordLength, random)) {
    return false;
  }
  JoinUntilDone(minRowSize, maxRowSize, random);
  for (int32_t at : order_) {
    const RowEnds& row = rows_[static_cast<std::size_t>(at)];
    if (!row.isPackWord && (row.length < minRowSize || row.length > maxRowSize)) {
      return false;
    }
  }
  return true;
}

bool GeneratorLayout::AssemblePackWord(int32_t packWordLength, lang::Random& random) {
  auto chainLength = [&](const std::vector<int32_t>& chain) {
    int32_t length = 0;
    for (int32_t row : chain) {
      length += rows_[static_cast<std::size_t>(row)].length;
    }
    return length;
  };
  // The rows ending at each of the cells; no row is the pack row yet, and every listed cell is a row's end.
  auto connectableRows = [&](const Cells& cells) {
    std::vector<int32_t> connectable;
    for (int32_t i = 0; i < cells.count; ++i) {
      const int32_t at = owner_[static_cast<std::size_t>(cells.cell[static_cast<std::size_t>(i)])];
      if (at >= 0) {
        connectable.push_back(at);
      }
    }
    return connectable;
  };
  std::vector<std::vector<int32_t>> chains;
  const std::vector<int32_t> rows = order_;
  for (int32_t q : rows) {
    std::vector<int32_t> chain = {q};
    while (chainLength(chain) < packWordLength) {
      const std::vector<int32_t> options =
          connectableRows(rows_[static_cast<std::size_t>(chain.front())].start);
      if (options.empty()) {
        break;
      }
      const int32_t r = options[static_cast<std::size_t>(random.Next(Count(options.size())))];
      // A flip made while exploring stays on the row even when its chain is not chosen.
      if (rows_[static_cast<std::size_t>(chain.front())].start.Holds(
              rows_[static_cast<std::size_t>(r)].first)) {
        Flip(rows_[static_cast<std::size_t>(r)]);
      }
      chain.insert(chain.begin(), r);
    }
    if (chainLength(chain) == packWordLength) {
      chains.push_back(chain);
    }

    chain = {q};
    while (chainLength(chain) < packWordLength) {
      const std::vector<int32_t> options = connectableRows(rows_[static_cast<std::size_t>(chain.back())].end);
      if (options.empty()) {
        break;
      }
      const int32_t r = options[static_cast<std::size_t>(random.Next(Count(options.size())))];
      if (rows_[static_cast<std::size_t>(chain.back())].end.Holds(rows_[static_cast<std::size_t>(r)].last)) {
        Flip(rows_[static_cast<std::size_t>(r)]);
      }
      chain.push_back(r);
    }
    if (chainLength(chain) == packWordLength) {
      chains.push_back(chain);
    }
  }
  if (chains.empty()) {
    return false;
  }
  const std::vector<int32_t>& chosen = chains[static_cast<std::size_t>(random.Next(Count(chains.size())))];
  if (chosen.size() == 1) {
    rows_[static_cast<std::size_t>(chosen.front())].isPackWord = true;
    return true;
  }

  // The chain's rows as they stand now, joined in chain order; a row met twice cannot be joined again, as its
  // ends are by then inside the joined row.
  std::vector<RowEnds> chainRows;
  for (int32_t row : chosen) {
    chainRows.push_back(rows_[static_cast<std::size_t>(row)]);
  }
  for (int32_t row : rows) {
    if (std::find(chosen.begin(), chosen.end(), row) != chosen.end()) {
      Remove(row);
    }
  }
  RowEnds joined = chainRows.front();
  for (std::size_t i = 1; i < chainRows.size(); ++i) {
    RowEnds next;
    int32_t linkedSelf = 0;
    int32_t linkedOther = 0;
    if (!Join(joined, chainRows[i], next, linkedSelf, linkedOther)) {
      return false;
    }
    joined = next;
  }
  joined.isPackWord = true;
  Append(joined);
  for (int32_t row : order_) {
    UpdateConnectable(rows_[static_cast<std::size_t>(row)]);
  }
  IndexEnds();
  return true;
}

void GeneratorLayout::JoinUntilDone(int32_t minRowSize, int32_t maxRowSize, lang::Random& random) {
  // The joins mark rows joined instead of taking them out of the order, and the order is read off the rows
  // once at the end; rows left out before are never joinable.
  for (RowEnds& row : rows_) {
    row.mergeable = false;
  }
  const std::size_t firstJoined = rows_.size();
  shortRows_ = 0;
  for (int32_t at : order_) {
    RowEnds& row = rows_[static_cast<std::size_t>(at)];
    row.mergeable = CouldMergeRow(row, maxRowSize);
    shortRows_ += row.length <= minRowSize;
  }
  // The rows whose joinability may have changed: their connectable cells or the rows ending there changed.
  std::array<int32_t, 24> recheck{};
  std::size_t recheckCount = 0;
  int32_t join = 0;
  // Each join adds one row and takes two away. Row r's entry is at r + 1, so that "no row" (-1) has a slot of
  // its own and the listing needs no branch.
  seenAt_.assign(rows_.size() + order_.size() + 1, -1);
  auto addRowsBeside = [&](int32_t cell) {
    for (uint32_t rest = grid_[static_cast<std::size_t>(cell)]; rest != 0; rest &= rest - 1) {
      const int32_t at = owner_[static_cast<std::size_t>(Beside(cell, FirstSide(rest)))];
      int32_t& seen = seenAt_[static_cast<std::size_t>(at + 1)];
      recheck[recheckCount] = at;
      recheckCount += (at >= 0) & (seen != join);
      seen = join;
    }
  };
  while (true) {
    // Written for every row and kept for the joinable ones: no branch to mispredict.
    if (mergeable_.size() < rows_.size()) {
      mergeable_.resize(rows_.size());
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < rows_.size(); ++at) {
      mergeable_[count] = {rows_[at].length, static_cast<int32_t>(at)};
      count += rows_[at].mergeable;
    }
    if (count == 0 || shortRows_ == 0) {
      break;
    }
    // The draw comes after the sort, which draws nothing, so only the part of the sort that decides the
    // drawn place needs doing.
    const int32_t place = BiasedPlace(random.NextDouble(), count);
    const auto joinable = mergeable_.begin();
    lang::IntroSortFor(joinable, joinable + static_cast<std::ptrdiff_t>(count), place, MergeOrder);
    const int32_t targetAt = mergeable_[static_cast<std::size_t>(place)].row;

    // The possible partners, in rows order.
    const RowEnds target = rows_[static_cast<std::size_t>(targetAt)];
    std::array<int32_t, 8> possible{};
    std::size_t possibleCount = 0;
    for (const Cells* cells : {&target.start, &target.end}) {
      for (int32_t i = 0; i < cells->count; ++i) {
        const int32_t at = owner_[static_cast<std::size_t>(cells->cell[static_cast<std::size_t>(i)])];
        if (at < 0) {
          continue;
        }
        const RowEnds& row = rows_[static_cast<std::size_t>(at)];
        auto place = std::lower_bound(possible.begin(), possible.begin() + possibleCount, at);
        if (!row.isPackWord && row.length + target.length <= maxRowSize &&
            (place == possible.begin() + possibleCount || *place != at)) {
          std::copy_backward(place, possible.begin() + possibleCount, possible.begin() + possibleCount + 1);
          *place = at;
          ++possibleCount;
        }
      }
    }
    const int32_t partnerAt = possible[static_cast<std::size_t>(random.Next(Count(possibleCount) - 1))];
    const RowEnds partner = rows_[static_cast<std::size_t>(partnerAt)];

    RowEnds joined;
    int32_t linkedA = 0;
    int32_t linkedB = 0;
    Join(target, partner, joined, linkedA, linkedB);
    for (const int32_t at : {targetAt, partnerAt}) {
      rows_[static_cast<std::size_t>(at)].joined = true;
      rows_[static_cast<std::size_t>(at)].mergeable = false;
    }
    shortRows_ -= (target.length <= minRowSize) + (partner.length <= minRowSize);
    shortRows_ += joined.length <= minRowSize;
    rows_.push_back(joined);
    const int32_t joinedAt = Count(rows_.size()) - 1;
    owner_[static_cast<std::size_t>(linkedA)] = -1;
    owner_[static_cast<std::size_t>(linkedB)] = -1;
    owner_[static_cast<std::size_t>(joined.first)] = joinedAt;
    owner_[static_cast<std::size_t>(joined.last)] = joinedAt;

    // Only the two newly linked cells stopped being end points, so only the joined row and the rows ending
    // beside those two can see their connectable cells change; the rows ending beside the joined row's ends
    // see a longer row there.
    ++join;
    seenAt_[static_cast<std::size_t>(joinedAt + 1)] = join;
    recheck[0] = joinedAt;
    recheckCount = 1;
    addRowsBeside(linkedA);
    addRowsBeside(linkedB);
    const std::size_t touched = recheckCount;
    addRowsBeside(joined.first);
    addRowsBeside(joined.last);
    // Those lists lose the two cells and nothing else: no other cell's links or end changed.
    UpdateConnectable(rows_[static_cast<std::size_t>(joinedAt)]);
    for (std::size_t i = 1; i < touched; ++i) {
      RowEnds& row = rows_[static_cast<std::size_t>(recheck[i])];
      row.start.Drop(linkedA, linkedB);
      row.end.Drop(linkedA, linkedB);
    }
    for (std::size_t i = 0; i < recheckCount; ++i) {
      RowEnds& row = rows_[static_cast<std::size_t>(recheck[i])];
      row.mergeable = CouldMergeRow(row, maxRowSize);
    }
  }
  std::erase_if(order_, [&](int32_t at) { return rows_[static_cast<std::size_t>(at)].joined; });
  for (std::size_t at = firstJoined; at < rows_.size(); ++at) {
    if (!rows_[at].joined) {
      order_.push_back(static_cast<int32_t>(at));
    }
  }
}

void GeneratorLayout::FillPaths(Board& board, std::vector<Row>& rows) const {
  rows.resize(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const RowEnds& ends = rows_[static_cast<std::size_t>(order_[i])];
    Row& row = rows[i];
    row.Points.clear();
    row.IsPackWord = ends.isPackWord;
    int32_t current = ends.first;
    uint8_t back = 0;
    row.Points.push_back(board.Points()[static_cast<std::size_t>(current)]);
    while (current != ends.last) {
      const uint8_t side = FirstSide(links_[static_cast<std::size_t>(current)] & ~back);
      current = Beside(current, side);
      back = Opposite(side);
      row.Points.push_back(board.Points()[static_cast<std::size_t>(current)]);
    }
  }
}

std::vector<Row> GeneratorLayout::ToRows(const std::shared_ptr<Board>& board) const {
  StoreLinks(*board);
  std::vector<Row> rows;
  rows.reserve(order_.size());
  for (int32_t at : order_) {
    const RowEnds& ends = rows_[static_cast<std::size_t>(at)];
    rows.push_back(Row::FromPoint(board->Points()[static_cast<std::size_t>(ends.first)], board));
    rows.back().IsPackWord = ends.isPackWord;
  }
  return rows;
}
