// The layout search, one attempt, the board-level entries to the working layout, and the layout complexity.
#include "GameLogic/Generator.h"

#include <memory>
#include <utility>

#include "GameLogic/DirtyComplexCalculator.h"
#include "GameLogic/StartEndNeighborsComplexCalculator.h"
#include "GameLogic/StraightComplexCalculator.h"
#include "GameLogic/ThreeComplexCalculator.h"

// Searches for a way to cover a square board with word paths, and offers the single steps of that
// search for a caller's own board. An attempt starts from the fully linked grid, thins the links
// until no cell has more than two, then reads the paths off and joins them to fit the length
// limits. The search repeats attempts on one random source and scores each layout found with the
// same checkers whose weights set the acceptance threshold. Working layouts hold compact links
// only; a board is linked and rows are built when a result is handed out.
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
  const int32_t dimen = descriptor.BoardDimen();
  int32_t attempts = 0;
  int32_t good = 0;
  // Only a score strictly above this becomes the best, so a search whose layouts all score 0 ends
  // with no rows even though good is above zero.
  float bestComplexity = 0;
  if (dimen < 1) {
    // Reports the same attempt count as a search that ran to its attempt limit, so no caller sees
    // zero attempts.
    tries = {AttemptsBeforeFail + 1, 0, 0};
    return std::nullopt;
  }
  // One working layout for every attempt, the best one so far, and the paths of a layout found on one
  // unlinked board for the measures: only the layout handed out gets a board and rows of its own. Kept for
  // the thread's next search of the same side, so a search allocates nothing until it hands its rows out.
  struct Workspace {
    explicit Workspace(int32_t side) : layout(side), best(side), measured(side) {}
    GeneratorLayout layout;
    GeneratorLayout best;
    Board measured;
    std::vector<Row> paths;
  };
  thread_local std::unique_ptr<Workspace> workspace;
  // The measuring board's side stands for all three members, as they are built together with the
  // same side.
  if (!workspace || workspace->measured.Dimen() != dimen) {
    workspace = std::make_unique<Workspace>(dimen);
  }
  GeneratorLayout& layout = workspace->layout;
  GeneratorLayout& best = workspace->best;
  bool hasBest = false;
  while (true) {
    layout.LinkAll();
    // The order matters: MakeRows throws on a cell with more than two links, and a successful
    // removal rules that out. A failed removal skips MakeRows and its random draws, so the draws
    // that follow depend on this short circuit.
    const bool found = layout.RemoveComplexConnections(random) &&
                       layout.MakeRows(limits.MinWordSize(), limits.MaxWordSize(), packWordLength, random);
    ++attempts;
    if (found) {
      ++good;
      layout.FillPaths(workspace->measured, workspace->paths);
      const float complexity = CalculateComplex(workspace->paths);
      // Any stored best scored below the threshold, so the first layout to reach it wins without a
      // comparison.
      if (complexity >= threshold) {
        tries = {attempts, good, complexity};
        return layout.ToRows(InitBoardPoints(dimen));
      }
      // Each attempt starts the layout afresh, so the two can trade places.
      if (complexity > bestComplexity) {
        std::swap(layout, best);
        hasBest = true;
        bestComplexity = complexity;
      }
    }
    // Both limits are tested after counting and with a strict comparison: a limit of 100 ends the
    // search after the 101st attempt or layout found.
    if (attempts > AttemptsBeforeFail || good > AttemptsForBestResult) {
      tries = {attempts, good, bestComplexity};
      if (!hasBest) {
        return std::nullopt;
      }
      return best.ToRows(InitBoardPoints(dimen));
    }
  }
}

std::optional<std::vector<Row>> Generator::FillBoard(int32_t minRowSize, int32_t maxRowSize,
                                                     int32_t boardDimen, int32_t packWordLength,
                                                     lang::Random& random) {
  if (boardDimen < 1) {
    return std::nullopt;
  }
  GeneratorLayout layout(boardDimen);
  layout.LinkAll();
  // A single attempt with no scoring: either step failing gives no rows, and retrying is up to the
  // caller.
  if (!layout.RemoveComplexConnections(random) ||
      !layout.MakeRows(minRowSize, maxRowSize, packWordLength, random)) {
    return std::nullopt;
  }
  return layout.ToRows(InitBoardPoints(boardDimen));
}

std::shared_ptr<Board> Generator::InitBoardPoints(int32_t boardDimen) {
  return std::make_shared<Board>(boardDimen);
}

void Generator::InitBoardPointsConnections(Board& board) {
  // Looking only right and down visits each neighbouring pair once: a side of 3 gives 6 horizontal
  // and 6 vertical links.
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
  GeneratorLayout layout(board.Dimen());
  layout.LoadLinks(board);
  const bool removed = layout.RemoveComplexConnections(random);
  // Written back even when the removal fails, so the board then keeps the partly thinned links.
  layout.StoreLinks(board);
  return removed;
}

std::optional<std::vector<Row>> Generator::GenerateRows(const std::shared_ptr<Board>& board,
                                                        int32_t minRowSize, int32_t maxRowSize,
                                                        int32_t packWordLength, lang::Random& random) {
  GeneratorLayout layout(board->Dimen());
  layout.LoadLinks(*board);
  // Needs one or two links on every point, else it throws. On failure the board keeps its links,
  // as only ToRows writes the joins to it.
  if (!layout.MakeRows(minRowSize, maxRowSize, packWordLength, random)) {
    return std::nullopt;
  }
  return layout.ToRows(board);
}

std::string Generator::ShowBoard(Board& board) {
  // Built on every layout found, so written in place rather than from temporaries.
  const auto dimen = static_cast<std::size_t>(board.Dimen());
  std::string picture;
  // Each cell takes three characters in the point line and three in the line below, plus two line
  // breaks per board row: a side of 3 needs 3 * 20 = 60.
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
  // Walks the same list as CalculateComplex, so adding a checker moves both the scores and the
  // threshold they are held against.
  for (const ComplexCalculator* checker : ComplexCheckers()) {
    ideal += checker->Weight();
  }
  return ideal;
}
