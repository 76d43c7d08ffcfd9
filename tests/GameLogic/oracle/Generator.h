// Oracle copy of the board generator as it stood before its rewrite: the board generator: cuts a square board
// into paths of orthogonal neighbours (rows), one per future word, and keeps a layout whose complexity is
// high enough. Every draw is made in a fixed order, so the same seed and inputs give the same rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/oracle/Board.h"
#include "GameLogic/oracle/ComplexCalculator.h"
#include "GameLogic/oracle/Row.h"
#include "lang/Random.h"
#include "levels/LevelDescriptor.h"

namespace generator_oracle {

// What one search cost, for the level-generated report: attempts made, attempts that produced a layout, and
// the complexity of the layout returned (0 when none).
struct GeneratorTries {
  int32_t generatorTries = 0;
  int32_t resultedGeneratorTries = 0;
  float levelComplexity = 0;
};

class Generator {
 public:
  static constexpr int32_t AttemptsBeforeFail = 300;
  static constexpr int32_t AttemptsForBestResult = 8;
  static constexpr float MinComplexityRestrictionPercent = 0.6f;

  // The four measures, in the order their sum is built.
  static std::span<const ComplexCalculator* const> ComplexCheckers();

  // The rows of one layout of the descriptor's board within its word size limits (packWordLength 0: no pack
  // row), or nothing when no acceptable layout was found; `tries` is filled either way.
  static std::optional<std::vector<Row>> GenerateRows(const LevelDescriptor& descriptor,
                                                      int32_t packWordLength, lang::Random& random,
                                                      GeneratorTries& tries);
  // One attempt: rows covering the board, or nothing when this attempt failed.
  static std::optional<std::vector<Row>> FillBoard(int32_t minRowSize, int32_t maxRowSize, int32_t boardDimen,
                                                   int32_t packWordLength, lang::Random& random);

  // N x N points, unlinked.
  static std::shared_ptr<Board> InitBoardPoints(int32_t boardDimen);
  // Links every point to all its grid neighbours.
  static void InitBoardPointsConnections(Board& board);
  // Removes random links until every point has one or two; false when a chosen point had none to remove.
  static bool RemoveComplexConnections(Board& board, lang::Random& random);
  // The row phase on a board whose points all have one or two links: read the paths off as rows, assemble the
  // pack row, join rows until none is at most minRowSize long; nothing when the result fails a check.
  static std::optional<std::vector<Row>> GenerateRows(const std::shared_ptr<Board>& board, int32_t minRowSize,
                                                      int32_t maxRowSize, int32_t packWordLength,
                                                      lang::Random& random);
  // Joins rows into one pack row of exactly packWordLength points; false when no chain has that length or its
  // rows cannot be joined.
  static bool AssemblePackWord(std::vector<Row>& rows, const std::shared_ptr<Board>& board,
                               int32_t packWordLength, lang::Random& random);
  // Orders the joinable rows so that the biased draw favours the front: by length, a three-point row counting
  // as ten on the left of a comparison only. Never fails.
  static void SortRowsForMerge(std::vector<Row*>& rows);
  // Every row is strictly longer than minPoints.
  static bool IsAlgComplete(std::span<const Row> rows, int32_t minPoints);
  // Every row but the pack row has an allowed length.
  static bool CheckResult(std::span<const Row> rows, int32_t minRowSize, int32_t maxRowSize);
  // For each point, the first row that is not the pack row and ends there; a row may occur more than once.
  static std::vector<Row*> GetConnectableRowsFromPossiblePoints(std::vector<Row>& rows,
                                                                std::span<Point* const> points);
  // The points of the chain's rows together.
  static int32_t GetRowChainLength(std::span<Row* const> chain);
  // A text picture of the links: "*" per cell, "-" on linked sides, "|" under cells linked downwards.
  static std::string ShowBoard(Board& board);

  // The layout complexity: the measures' values summed in list order, 0 to 9.
  static float CalculateComplex(std::span<const Row> rows);
  // The sum of the measures' weights: 9.
  static float CalculateIdealComplex();
};

}  // namespace generator_oracle
