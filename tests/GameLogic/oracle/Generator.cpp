// Oracle copy of the board generator as it stood before its rewrite: the layout search, one attempt, the link
// removal and the layout complexity.
#include "GameLogic/oracle/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "GameLogic/oracle/DirtyComplexCalculator.h"
#include "GameLogic/oracle/StartEndNeighborsComplexCalculator.h"
#include "GameLogic/oracle/StraightComplexCalculator.h"
#include "GameLogic/oracle/ThreeComplexCalculator.h"
#include "core/Logger.h"

namespace generator_oracle {

namespace {

int32_t Count(std::size_t size) {
  return static_cast<int32_t>(size);
}

// Calls `visit` (some points more than once) on every point whose CouldRemoveConnection answer may have
// changed when the link between a and b went. That answer is read from the links and link counts of the point
// and its linked neighbours, and from how many end points are linked to it, to its linked neighbours and to
// theirs. A removed link never touches an end point, so only two kinds of points qualify: those on or beside
// a or b, and, when a or b has just become an end point, those up to two links from the one point it is still
// linked to.
template <class Visit>
void ForEachPointAffectedByUnlinking(Board& board, const Point& a, const Point& b, Visit visit) {
  for (const Point* end : {&a, &b}) {
    visit(end);
    for (const auto& [x, y] : {end->LeftPointCoordinates(), end->RightPointCoordinates(),
                               end->TopPointCoordinates(), end->BottomPointCoordinates()}) {
      if (const Point* beside = board.At(x, y)) {
        visit(beside);
      }
    }
  }
  for (const Point* end : {&a, &b}) {
    if (!end->IsEndPoint()) {
      continue;
    }
    const Point* stillLinked = end->GetConnectedPoints()[0];
    visit(stillLinked);
    for (const Point* first : stillLinked->GetConnectedPoints()) {
      visit(first);
      for (const Point* second : first->GetConnectedPoints()) {
        visit(second);
      }
    }
  }
}

}  // namespace

std::span<const ComplexCalculator* const> Generator::ComplexCheckers() {
  static const StartEndNeighborsComplexCalculator startEndNeighbors;
  static const StraightComplexCalculator straight;
  static const DirtyComplexCalculator dirty;
  static const ThreeComplexCalculator three;
  static const std::array<const ComplexCalculator*, 4> checkers = {&startEndNeighbors, &straight, &dirty,
                                                                   &three};
  return checkers;
}

std::optional<std::vector<Row>> Generator::GenerateRows(const LevelDescriptor& descriptor,
                                                        int32_t packWordLength, lang::Random& random,
                                                        GeneratorTries& tries) {
  const float threshold = CalculateIdealComplex() * MinComplexityRestrictionPercent;
  const WordSizeLimits& limits = descriptor.WordSizeLimits();
  int32_t attempts = 0;
  int32_t good = 0;
  std::optional<std::vector<Row>> best;
  float bestComplexity = 0;
  while (true) {
    std::optional<std::vector<Row>> rows = FillBoard(limits.MinWordSize(), limits.MaxWordSize(),
                                                     descriptor.BoardDimen(), packWordLength, random);
    ++attempts;
    if (rows) {
      ++good;
      const float complexity = CalculateComplex(*rows);
      if (complexity >= threshold) {
        tries = {attempts, good, complexity};
        return rows;
      }
      if (complexity > bestComplexity) {
        best = std::move(rows);
        bestComplexity = complexity;
      }
    }
    if (attempts > AttemptsBeforeFail || good > AttemptsForBestResult) {
      tries = {attempts, good, bestComplexity};
      return best;
    }
  }
}

std::optional<std::vector<Row>> Generator::FillBoard(int32_t minRowSize, int32_t maxRowSize,
                                                     int32_t boardDimen, int32_t packWordLength,
                                                     lang::Random& random) {
  if (boardDimen < 1) {
    return std::nullopt;
  }
  std::shared_ptr<Board> board = InitBoardPoints(boardDimen);
  InitBoardPointsConnections(*board);
  if (!RemoveComplexConnections(*board, random)) {
    return std::nullopt;
  }
  std::optional<std::vector<Row>> rows = GenerateRows(board, minRowSize, maxRowSize, packWordLength, random);
  if (rows) {
    Logger::D(ShowBoard(*board));
  }
  return rows;
}

std::shared_ptr<Board> Generator::InitBoardPoints(int32_t boardDimen) {
  return std::make_shared<Board>(boardDimen);
}

void Generator::InitBoardPointsConnections(Board& board) {
  for (Point* point : board.Points()) {
    if (Point* right = board.At(point->IndexX + 1, point->IndexY)) {
      point->ConnectWith(*right);
    }
    if (Point* below = board.At(point->IndexX, point->IndexY + 1)) {
      point->ConnectWith(*below);
    }
  }
}

bool Generator::RemoveComplexConnections(Board& board, lang::Random& random) {
  const std::vector<Point*>& points = board.Points();
  // The candidates are always a subset of the board list in its order, so their places in that list, kept
  // sorted, give the drawn one directly; the flags answer membership.
  std::vector<int32_t> candidates(points.size());
  std::iota(candidates.begin(), candidates.end(), 0);
  std::vector<char> isCandidate(points.size(), 1);
  // The removal that last re-checked each point: the affected points repeat, and one look per removal is
  // enough while the links stand still.
  std::vector<int32_t> checkedAt(points.size(), -1);
  int32_t removal = 0;
  auto drop = [&](const Point* point) {
    const int32_t i = point->IndexY * board.Dimen() + point->IndexX;
    const auto at = static_cast<std::size_t>(i);
    if (isCandidate[at] == 0 || checkedAt[at] == removal) {
      return;
    }
    checkedAt[at] = removal;
    if (!point->CouldRemoveConnection()) {
      isCandidate[at] = 0;
      candidates.erase(std::lower_bound(candidates.begin(), candidates.end(), i));
    }
  };
  while (!candidates.empty()) {
    Point* chosen = points[static_cast<std::size_t>(
        candidates[static_cast<std::size_t>(random.Next(Count(candidates.size())))])];
    const Point* unlinked = chosen->RemoveRandomConnection(random);
    if (unlinked == nullptr) {
      return false;
    }
    // After the first filter every candidate passes, and a removal can only change the answer near it.
    if (removal++ == 0) {
      for (const Point* point : points) {
        drop(point);
      }
      continue;
    }
    ForEachPointAffectedByUnlinking(board, *chosen, *unlinked, drop);
  }
  return std::all_of(points.begin(), points.end(),
                     [](const Point* point) { return point->GetConnectionCount() < 3; });
}

std::string Generator::ShowBoard(Board& board) {
  // Built on every layout found, so written in place rather than from temporaries.
  const auto dimen = static_cast<std::size_t>(board.Dimen());
  std::string picture;
  picture.reserve(dimen * (6 * dimen + 2));
  std::string below;
  below.reserve(3 * dimen);
  for (int32_t y = 0; y < board.Dimen(); ++y) {
    below.clear();
    for (int32_t x = 0; x < board.Dimen(); ++x) {
      const Point* point = board.At(x, y);
      picture += point->Left() != nullptr ? "-*" : " *";
      picture += point->Right() != nullptr ? '-' : ' ';
      below += point->Bottom() != nullptr ? " | " : "   ";
    }
    picture += '\n';
    picture += below;
    picture += '\n';
  }
  return picture;
}

float Generator::CalculateComplex(std::span<const Row> rows) {
  float complexity = 0;
  for (const ComplexCalculator* checker : ComplexCheckers()) {
    complexity += checker->CalculateComplex(rows);
  }
  return complexity;
}

float Generator::CalculateIdealComplex() {
  float ideal = 0;
  for (const ComplexCalculator* checker : ComplexCheckers()) {
    ideal += checker->Weight();
  }
  return ideal;
}

}  // namespace generator_oracle
