// The board generator against the oracle copy of the implementation it replaced: the same rows, point order,
// connectable ends, pack row, search counts, complexity bits and random state over many seeded searches.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/Generator.h"
#include "GameLogic/oracle/Generator.h"
#include "lang/Random.h"

namespace {

// Two generator implementations get equal inputs and equally seeded but separate randoms, and
// their results are compared down to the next random draw. Comparison helpers return a text naming
// the first difference, or an empty one for agreement, so the tests need just one assertion per
// case. Three levels are covered: one fill attempt, a whole search with its counts, and the link
// removal on its own. Cases are drawn from fixed seeds per board side, so a failure can be
// repeated from the printed name.
struct Case {
  int32_t side, minWord, maxWord, packWordLength, seed;
};

std::string Name(const Case& c) {
  return "side " + std::to_string(c.side) + " words " + std::to_string(c.minWord) + ".." +
         std::to_string(c.maxWord) + " pack " + std::to_string(c.packWordLength) + " seed " +
         std::to_string(c.seed);
}

// A template because the two implementations have point types of their own. The cells keep their
// order, so a path walked backwards counts as different.
template <class Points>
std::vector<std::pair<int32_t, int32_t>> Cells(const Points& points) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (const auto* point : points) {
    cells.emplace_back(point->IndexX, point->IndexY);
  }
  return cells;
}

// The checks build on one another: presence before dereferencing, row counts before indexing rows,
// equal cells before indexing points.
template <class Expected, class Actual>
std::string CompareRows(const Expected& expected, const Actual& actual) {
  if (expected.has_value() != actual.has_value()) {
    return "one found a layout, the other none";
  }
  // Neither side found a layout, which counts as agreement.
  if (!expected) {
    return {};
  }
  if (expected->size() != actual->size()) {
    return "row counts differ";
  }
  for (std::size_t i = 0; i < expected->size(); ++i) {
    const generator_oracle::Row& want = (*expected)[i];
    const Row& got = (*actual)[i];
    if (Cells(want.Points) != Cells(got.Points)) {
      return "points of row " + std::to_string(i) + " differ";
    }
    if (Cells(want.ConnectablePointsStart) != Cells(got.ConnectablePointsStart) ||
        Cells(want.ConnectablePointsEnd) != Cells(got.ConnectablePointsEnd)) {
      return "connectable ends of row " + std::to_string(i) + " differ";
    }
    if (want.IsPackWord != got.IsPackWord) {
      return "pack flag of row " + std::to_string(i) + " differs";
    }
    // Equal paths could still hide a link left over towards another row; the link counts reveal
    // it. The index is valid for both rows because their cells matched above.
    for (std::size_t p = 0; p < got.Points.size(); ++p) {
      if (want.Points[p]->GetConnectionCount() != got.Points[p]->GetConnectionCount()) {
        return "links of point " + std::to_string(p) + " of row " + std::to_string(i) + " differ";
      }
    }
  }
  return {};
}

// Equal next draws indicate that both sides used up the same number of draws. The check advances
// both randoms, so it has to come last.
std::string CompareRandoms(lang::Random& expected, lang::Random& actual) {
  return expected.Next() == actual.Next() && expected.Next() == actual.Next() ? "" : "random state differs";
}

// The first difference between the two implementations' attempts, or empty when they agree.
std::string CompareAttempt(const Case& c) {
  lang::Random oracleRandom(c.seed);
  lang::Random random(c.seed);
  const auto expected =
      generator_oracle::Generator::FillBoard(c.minWord, c.maxWord, c.side, c.packWordLength, oracleRandom);
  const auto actual = Generator::FillBoard(c.minWord, c.maxWord, c.side, c.packWordLength, random);
  std::string difference = CompareRows(expected, actual);
  // The random state is compared once the rows agree, so a differing row is reported rather than
  // its aftermath.
  return difference.empty() ? CompareRandoms(oracleRandom, random) : difference;
}

// The first difference between the two implementations' whole searches, or empty when they agree.
std::string CompareSearch(const Case& c) {
  const LevelDescriptor descriptor(c.side, WordSizeLimits(c.minWord, c.maxWord), 2, 0);
  lang::Random oracleRandom(c.seed);
  lang::Random random(c.seed);
  generator_oracle::GeneratorTries oracleTries;
  GeneratorTries tries;
  const auto expected =
      generator_oracle::Generator::GenerateRows(descriptor, c.packWordLength, oracleRandom, oracleTries);
  const auto actual = Generator::GenerateRows(descriptor, c.packWordLength, random, tries);
  // The complexity is compared by its bits: a different order of additions that changes the last
  // digit already fails.
  if (oracleTries.generatorTries != tries.generatorTries ||
      oracleTries.resultedGeneratorTries != tries.resultedGeneratorTries ||
      std::bit_cast<uint32_t>(oracleTries.levelComplexity) !=
          std::bit_cast<uint32_t>(tries.levelComplexity)) {
    return "search counts or complexity differ";
  }
  std::string difference = CompareRows(expected, actual);
  return difference.empty() ? CompareRandoms(oracleRandom, random) : difference;
}

// The link removal from a board that some links have already left, as a caller may hand it: the same answer,
// links and random state.
std::string CompareLinkRemoval(int32_t side, int32_t seed) {
  // The cuts come from a random of their own, so they do not advance the two that are compared
  // later.
  lang::Random draw(seed);
  const auto oracleBoard = generator_oracle::Generator::InitBoardPoints(side);
  generator_oracle::Generator::InitBoardPointsConnections(*oracleBoard);
  const auto board = Generator::InitBoardPoints(side);
  Generator::InitBoardPointsConnections(*board);
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      // Looking right and down meets each link once, from its left or upper cell. Side 3 has 12
      // such links.
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // The bounds are tested before drawing, and one draw decides for both boards, so they lose
        // the same links, about one in four.
        if (x + dx < side && y + dy < side && draw.Next(4) == 0) {
          oracleBoard->At(x, y)->DisconnectFrom(*oracleBoard->At(x + dx, y + dy));
          board->At(x, y)->DisconnectFrom(*board->At(x + dx, y + dy));
        }
      }
    }
  }
  lang::Random oracleRandom(seed);
  lang::Random random(seed);
  if (generator_oracle::Generator::RemoveComplexConnections(*oracleBoard, oracleRandom) !=
      Generator::RemoveComplexConnections(*board, random)) {
    return "the answers differ";
  }
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      const auto* want = oracleBoard->At(x, y);
      const auto* got = board->At(x, y);
      // The neighbours belong to different boards, so their pointers can't be compared, just
      // whether a link exists.
      if ((want->Right() != nullptr) != (got->Right() != nullptr) ||
          (want->Bottom() != nullptr) != (got->Bottom() != nullptr)) {
        return "links at " + std::to_string(x) + ", " + std::to_string(y) + " differ";
      }
    }
  }
  return CompareRandoms(oracleRandom, random);
}

// For one side: limits the level managers use, tight and loose ones, lengths no board of the side can hold,
// and pack rows of several lengths, each with its own seeds.
std::vector<Case> Cases(int32_t side, int count, int32_t seed) {
  struct Limits {
    int32_t minWord, maxWord, packWordLength;
  };
  // Several limits depend on the side. On side 1 the fourth reads 2..1, which no word can meet; on
  // side 12 the seventh asks for a pack row of 23 cells. Cases without a layout are wanted too, as
  // both sides must then fail alike.
  const std::vector<Limits> limits = {{3, std::min(side + 2, 12), 0},
                                      {3, 5, 0},
                                      {4, 12, 0},
                                      {2, side, 0},
                                      {3, 9, 0},
                                      {3, std::min(side + 2, 12), side},
                                      {3, 7, 2 * side - 1},
                                      {4, 6, 5}};
  std::vector<Case> cases;
  // Adding the side gives every board size its own seeds: 1001 to 1012 for the attempts and 2001
  // to 2012 for the searches.
  lang::Random draw(seed + side);
  for (int i = 0; i < count; ++i) {
    // The limits take turns, so 8,400 cases use each of the eight 1,050 times and 120 cases use
    // each 15 times.
    const Limits& l = limits[static_cast<std::size_t>(i) % limits.size()];
    cases.push_back({side, l.minWord, l.maxWord, l.packWordLength, draw.Next()});
  }
  return cases;
}

// The parameter is the board side.
class GeneratorOracleTest : public testing::TestWithParam<int32_t> {};

// 8,400 single attempts a side, 100,800 over the twelve sides.
TEST_P(GeneratorOracleTest, EveryAttemptMatchesTheOracle) {
  for (const Case& c : Cases(GetParam(), 8400, 1000)) {
    const std::string difference = CompareAttempt(c);
    ASSERT_TRUE(difference.empty()) << Name(c) << ": " << difference;
  }
}

TEST_P(GeneratorOracleTest, EverySearchMatchesTheOracle) {
  // A single search may run through hundreds of attempts, so far fewer cases are needed than for
  // single attempts.
  for (const Case& c : Cases(GetParam(), 120, 2000)) {
    const std::string difference = CompareSearch(c);
    ASSERT_TRUE(difference.empty()) << Name(c) << ": " << difference;
  }
}

TEST_P(GeneratorOracleTest, EveryLinkRemovalFromAPartlyLinkedBoardMatchesTheOracle) {
  for (int32_t seed = 1; seed <= 300; ++seed) {
    const std::string difference = CompareLinkRemoval(GetParam(), seed);
    ASSERT_TRUE(difference.empty()) << "side " << GetParam() << " seed " << seed << ": " << difference;
  }
}

// The end of the range is excluded: sides 1 to 12.
INSTANTIATE_TEST_SUITE_P(Sides, GeneratorOracleTest, testing::Range(1, 13));

}  // namespace
