// The layout complexity measures on hand-made rows.
#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/DirtyComplexCalculator.h"
#include "GameLogic/Generator.h"
#include "GameLogic/StartEndNeighborsComplexCalculator.h"
#include "GameLogic/StraightComplexCalculator.h"
#include "GameLogic/ThreeComplexCalculator.h"
#include "LayoutFixture.h"

namespace {

using testing_layouts::Path;
using testing_layouts::RowsOf;

// (1 - 0.8) x 5 in single precision: a row touching itself only along its path.
constexpr float kJustUnderOne = (1.0f - 0.8f) * 5.0f;

// Four measures score a row between 0 and 1, and a layout's complexity adds up their means over
// the rows, each times its weight. The tests fix the weights first, then the score of single
// shapes, then whole layouts whose totals follow from those scores. The shape table is therefore
// the source for the sums further down.
TEST(ComplexCalculatorTest, WeightsSumToTheIdealInListOrder) {
  const auto checkers = Generator::ComplexCheckers();
  ASSERT_EQ(checkers.size(), 4u);
  EXPECT_EQ(checkers[0]->Weight(), 2.0f);
  EXPECT_EQ(checkers[1]->Weight(), 4.0f);
  EXPECT_EQ(checkers[2]->Weight(), 1.5f);
  EXPECT_EQ(checkers[3]->Weight(), 1.5f);
  EXPECT_EQ(Generator::CalculateIdealComplex(), 9.0f);
}

TEST(ComplexCalculatorTest, RowScoresOnTypicalShapes) {
  Board board(5);
  // The expected scores stand in the order of the checker list: ends, turns, dirty, three.
  struct Case {
    const char* shape;
    Path path;
    float startEnd;
    float straight;
    float dirty;
    float three;
  };
  const std::vector<Case> cases = {
      {"straight three", {{0, 0}, {1, 0}, {2, 0}}, kJustUnderOne, 0.0f, 1.0f, 1.0f},
      {"L three", {{0, 0}, {1, 0}, {1, 1}}, kJustUnderOne, 1.0f, 1.0f, 1.0f},
      {"straight five", {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}, kJustUnderOne, 0.0f, 1.0f, 0.0f},
      {"2 x 2 square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.0f, 1.0f - 0.5f / 1.5f, 0.0f, 0.0f},
      {"open four", {{0, 1}, {0, 0}, {1, 0}, {2, 0}}, kJustUnderOne, 1.0f - 0.5f / 1.5f, 1.0f, 0.0f},
      {"two", {{2, 2}, {2, 3}}, kJustUnderOne, 0.0f, 1.0f, 0.0f},
      // Turns count against the first cell: leaving its column and then its line is one turn.
      {"zigzag five", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}}, 0.0f, 1.0f, 1.0f, 0.0f},
  };
  const StartEndNeighborsComplexCalculator startEnd;
  const StraightComplexCalculator straight;
  const DirtyComplexCalculator dirty;
  const ThreeComplexCalculator three;
  for (const Case& c : cases) {
    const Row row = RowsOf(board, {c.path})[0];
    // Exact comparison works here because the expected constant is computed in the same single
    // precision; the turn score comes from a division and gets a small tolerance.
    EXPECT_EQ(startEnd.CalculateRowComplex01(row), c.startEnd) << c.shape;
    EXPECT_FLOAT_EQ(straight.CalculateRowComplex01(row), c.straight) << c.shape;
    EXPECT_EQ(dirty.CalculateRowComplex01(row), c.dirty) << c.shape;
    EXPECT_EQ(three.CalculateRowComplex01(row), c.three) << c.shape;
  }
  // Guards the constant itself: were it to round to 1, the table could not tell the two values
  // apart.
  EXPECT_LT(kJustUnderOne, 1.0f);
}

TEST(ComplexCalculatorTest, LayoutsOfTypicalRowsScoreAsExpected) {
  Board board(3);
  const std::vector<Path> twoLsAndALine = {
      {{0, 0}, {1, 0}, {1, 1}}, {{2, 0}, {2, 1}, {2, 2}}, {{0, 1}, {0, 2}, {1, 2}}};
  const std::vector<Path> lines = {
      {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}}};
  // These are the table's open four and zigzag five: ends (1 + 0) / 2 x 2 = 1, turns (2/3 + 1) / 2
  // x 4, dirty 1 x 1.5, three 0.
  const std::vector<Path> worked = {{{0, 1}, {0, 0}, {1, 0}, {2, 0}},
                                    {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}}};

  // Each measure is the mean over the rows: the straight row misses only the turn measure.
  EXPECT_NEAR(Generator::CalculateComplex(RowsOf(board, twoLsAndALine)),
              2.0f + 4.0f * 2.0f / 3.0f + 1.5f + 1.5f, 1e-5f);

  const auto straight = RowsOf(board, lines);
  const float lineComplexity = Generator::CalculateComplex(straight);
  EXPECT_NEAR(lineComplexity, 5.0f, 1e-5f);
  // Straight lines score 0 for turns, leaving 2 + 1.5 + 1.5 = 5, which must stay under the limit
  // that the generator's search accepts at once.
  EXPECT_LT(lineComplexity, Generator::CalculateIdealComplex() * Generator::MinComplexityRestrictionPercent);

  EXPECT_FLOAT_EQ(Generator::CalculateComplex(RowsOf(board, worked)), 1.0f + 4.0f * (5.0f / 6.0f) + 1.5f);
}

TEST(ComplexCalculatorTest, AllLShapedThreesScoreTheIdeal) {
  Board board(6);
  std::vector<Path> lShapes;
  // Steps of two give each L its own 2 x 2 block. One cell per block stays uncovered, 9 of 36,
  // which does not matter as the score is a mean over rows.
  for (int x = 0; x < 6; x += 2) {
    for (int y = 0; y < 6; y += 2) {
      lShapes.push_back({{x, y}, {x + 1, y}, {x + 1, y + 1}});
    }
  }
  EXPECT_NEAR(Generator::CalculateComplex(RowsOf(board, lShapes)), 9.0f, 1e-5f);
}

}  // namespace
