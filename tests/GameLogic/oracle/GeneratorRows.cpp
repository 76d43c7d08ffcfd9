// Oracle copy of the board generator as it stood before its rewrite: the row phase of one attempt: rows read
// off the linked board, the pack row, and the joins.
#include "GameLogic/oracle/Generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "lang/Convert.h"
#include "lang/IntroSort.h"

namespace generator_oracle {

namespace {

int32_t Count(std::size_t size) {
  return static_cast<int32_t>(size);
}

bool Holds(const NeighbourPoints& points, const Point* point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

// Which row ends at each cell, so that a row's join partners are found from its few connectable points
// instead of by a scan of every row.
class RowEnds {
 public:
  explicit RowEnds(int32_t boardDimen)
      : dimen_(boardDimen), owner_(static_cast<std::size_t>(boardDimen) * boardDimen, -1) {}

  void Index(const std::vector<Row>& rows) {
    std::fill(owner_.begin(), owner_.end(), -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      owner_[Cell(rows[i].Points.front())] = Count(i);
      owner_[Cell(rows[i].Points.back())] = Count(i);
    }
  }
  // The position of the row with an end at `point`, or -1.
  int32_t RowAt(const Point* point) const { return owner_[Cell(point)]; }

 private:
  std::size_t Cell(const Point* point) const {
    return static_cast<std::size_t>(point->IndexY * dimen_ + point->IndexX);
  }

  int32_t dimen_;
  std::vector<int32_t> owner_;
};

// A row that is not the pack row, ends at a point connectable to target, and joined with target stays within
// maxWordSize.
bool IsPossiblePartner(const Row& row, const Row& target, int32_t maxWordSize) {
  return !row.IsPackWord && row.GetSizeForConnectedRows(target) <= maxWordSize;
}

template <class Visit>
void ForEachConnectableRow(const Row& target, const RowEnds& ends, Visit visit) {
  for (const NeighbourPoints* list : {&target.ConnectablePointsStart, &target.ConnectablePointsEnd}) {
    for (const Point* point : *list) {
      const int32_t at = ends.RowAt(point);
      if (at >= 0 && visit(at)) {
        return;
      }
    }
  }
}

// The possible partners of target, in rows order.
std::vector<Row*> GetPossibleRows(const Row& target, int32_t maxWordSize, std::vector<Row>& rows,
                                  const RowEnds& ends) {
  std::vector<Row*> possible;
  ForEachConnectableRow(target, ends, [&](int32_t at) {
    Row* row = &rows[static_cast<std::size_t>(at)];
    // Kept in rows order, which is address order in the vector.
    auto place = std::lower_bound(possible.begin(), possible.end(), row);
    if (IsPossiblePartner(*row, target, maxWordSize) && (place == possible.end() || *place != row)) {
      possible.insert(place, row);
    }
    return false;
  });
  return possible;
}

bool CouldMergeRow(const Row& row, int32_t maxWordSize, const std::vector<Row>& rows, const RowEnds& ends) {
  if (row.PossiblePointsCount() == 0 || row.IsPackWord) {
    return false;
  }
  bool any = false;
  ForEachConnectableRow(row, ends, [&](int32_t at) {
    any = IsPossiblePartner(rows[static_cast<std::size_t>(at)], row, maxWordSize);
    return any;
  });
  return any;
}

void EraseRow(std::vector<Row>& rows, const Row* row) {
  rows.erase(rows.begin() + (row - rows.data()));
}

}  // namespace

void Generator::SortRowsForMerge(std::vector<Row*>& rows) {
  // A three-point row weighs as ten when it is the first operand only: no consistent order, which the exact
  // sort steps make reproducible. It cannot carry a partition scan off the list (where the sort would throw):
  // no row compares below itself, so the left scan stops at the pivot, and the median of three leaves at the
  // low end a row the pivot does not compare below, so the right scan stops there.
  lang::IntroSort(rows, [](const Row* r1, const Row* r2) {
    const int32_t first = r1->Length() == 3 ? 10 : r1->Length();
    return first - r2->Length();
  });
}

std::optional<std::vector<Row>> Generator::GenerateRows(const std::shared_ptr<Board>& board,
                                                        int32_t minRowSize, int32_t maxRowSize,
                                                        int32_t packWordLength, lang::Random& random) {
  const std::vector<Point*>& points = board->Points();
  for (const Point* point : points) {
    const int links = point->GetConnectionCount();
    if (links == 0 || links > 2) {
      throw std::logic_error("The row phase needs every point on a path, but a point has " +
                             std::to_string(links) + " links");
    }
  }

  // Reading rows in board order: the first point not yet in a row always starts the next one.
  std::vector<Row> rows;
  rows.reserve(points.size() / 2);
  std::vector<bool> taken(points.size(), false);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (taken[i]) {
      continue;
    }
    rows.push_back(Row::FromPoint(points[i], board));
    for (const Point* point : rows.back().Points) {
      taken[static_cast<std::size_t>(point->IndexY * board->Dimen() + point->IndexX)] = true;
    }
  }

  if (packWordLength != 0 && !AssemblePackWord(rows, board, packWordLength, random)) {
    return std::nullopt;
  }

  RowEnds ends(board->Dimen());
  std::vector<Row*> mergeable;
  auto findMergeable = [&] {
    mergeable.clear();
    for (Row& row : rows) {
      if (CouldMergeRow(row, maxRowSize, rows, ends)) {
        mergeable.push_back(&row);
      }
    }
  };
  ends.Index(rows);
  findMergeable();
  while (!mergeable.empty() && !IsAlgComplete(rows, minRowSize)) {
    SortRowsForMerge(mergeable);
    const double bias = std::pow(random.NextDouble(), 10.0);
    Row* target = mergeable[lang::Convert::ToInt32(bias * static_cast<double>(mergeable.size() - 1))];
    std::vector<Row*> possible = GetPossibleRows(*target, maxRowSize, rows, ends);
    Row* partner = possible[random.Next(Count(possible.size()) - 1)];
    Row joined = Row::ConnectRows(*target, *partner, board);
    const Point* linkedA = joined.Points[static_cast<std::size_t>(target->Length()) - 1];
    const Point* linkedB = joined.Points[static_cast<std::size_t>(target->Length())];
    // Erase the later one first, so the earlier one's place is still valid.
    EraseRow(rows, std::max(target, partner));
    EraseRow(rows, std::min(target, partner));
    rows.push_back(std::move(joined));
    ends.Index(rows);
    // Only the two newly linked points stopped being end points, so only the joined row and the rows ending
    // beside those two can see their connectable lists change.
    std::array<int32_t, 9> touched{Count(rows.size()) - 1};
    std::size_t touchedCount = 1;
    for (const Point* linked : {linkedA, linkedB}) {
      for (const auto& [x, y] : {linked->LeftPointCoordinates(), linked->RightPointCoordinates(),
                                 linked->TopPointCoordinates(), linked->BottomPointCoordinates()}) {
        const Point* beside = board->At(x, y);
        const int32_t at = beside != nullptr ? ends.RowAt(beside) : -1;
        if (at >= 0 && std::find(touched.begin(), touched.begin() + touchedCount, at) ==
                           touched.begin() + touchedCount) {
          touched[touchedCount++] = at;
        }
      }
    }
    for (std::size_t i = 0; i < touchedCount; ++i) {
      rows[static_cast<std::size_t>(touched[i])].UpdateConnectableRowPoints();
    }
    findMergeable();
  }

  if (!CheckResult(rows, minRowSize, maxRowSize)) {
    return std::nullopt;
  }
  return rows;
}

bool Generator::AssemblePackWord(std::vector<Row>& rows, const std::shared_ptr<Board>& board,
                                 int32_t packWordLength, lang::Random& random) {
  std::vector<std::vector<Row*>> chains;
  for (Row& q : rows) {
    std::vector<Row*> chain = {&q};
    while (GetRowChainLength(chain) < packWordLength) {
      std::vector<Row*> options =
          GetConnectableRowsFromPossiblePoints(rows, chain.front()->ConnectablePointsStart);
      if (options.empty()) {
        break;
      }
      Row* r = options[random.Next(Count(options.size()))];
      if (Holds(chain.front()->ConnectablePointsStart, r->Points.front())) {
        r->FlipPoints();
      }
      chain.insert(chain.begin(), r);
    }
    if (GetRowChainLength(chain) == packWordLength) {
      chains.push_back(chain);
    }

    chain = {&q};
    while (GetRowChainLength(chain) < packWordLength) {
      std::vector<Row*> options =
          GetConnectableRowsFromPossiblePoints(rows, chain.back()->ConnectablePointsEnd);
      if (options.empty()) {
        break;
      }
      Row* r = options[random.Next(Count(options.size()))];
      if (Holds(chain.back()->ConnectablePointsEnd, r->Points.back())) {
        r->FlipPoints();
      }
      chain.push_back(r);
    }
    if (GetRowChainLength(chain) == packWordLength) {
      chains.push_back(chain);
    }
  }
  if (chains.empty()) {
    return false;
  }
  const std::vector<Row*>& chosen = chains[random.Next(Count(chains.size()))];
  if (chosen.size() == 1) {
    chosen.front()->IsPackWord = true;
    return true;
  }

  std::vector<Row> chainRows;
  for (const Row* row : chosen) {
    chainRows.push_back(*row);
  }
  std::erase_if(
      rows, [&](const Row& row) { return std::find(chosen.begin(), chosen.end(), &row) != chosen.end(); });
  std::optional<Row> joined = Row::ConnectChainOfRows(chainRows, board);
  if (!joined) {
    return false;
  }
  joined->IsPackWord = true;
  rows.push_back(std::move(*joined));
  for (Row& row : rows) {
    row.UpdateConnectableRowPoints();
  }
  return true;
}

bool Generator::IsAlgComplete(std::span<const Row> rows, int32_t minPoints) {
  return std::all_of(rows.begin(), rows.end(), [&](const Row& row) { return row.Length() > minPoints; });
}

bool Generator::CheckResult(std::span<const Row> rows, int32_t minRowSize, int32_t maxRowSize) {
  return std::all_of(rows.begin(), rows.end(), [&](const Row& row) {
    return row.IsPackWord || (row.Length() >= minRowSize && row.Length() <= maxRowSize);
  });
}

std::vector<Row*> Generator::GetConnectableRowsFromPossiblePoints(std::vector<Row>& rows,
                                                                  std::span<Point* const> points) {
  std::vector<Row*> connectable;
  for (const Point* point : points) {
    for (Row& row : rows) {
      if (!row.IsPackWord && row.IsStartPointForRow(point)) {
        connectable.push_back(&row);
        break;
      }
    }
  }
  return connectable;
}

int32_t Generator::GetRowChainLength(std::span<Row* const> chain) {
  int32_t length = 0;
  for (const Row* row : chain) {
    length += row->Length();
  }
  return length;
}

}  // namespace generator_oracle
