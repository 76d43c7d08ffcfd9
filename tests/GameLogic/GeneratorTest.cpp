// The board generator: full coverage by neighbouring paths, reproducibility, the draw order, pack rows and
// the search's stopping rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "GameLogic/Generator.h"
#include "LayoutFixture.h"
#include "lang/Convert.h"
#include "lang/Random.h"

namespace {

using testing_layouts::LinkedBoard;
using testing_layouts::Path;
using testing_layouts::PathsOf;

// Seeded searches are run and their layouts checked in two ways: by rules that any layout must
// keep, and by exact rows for chosen seeds. Search tests go through one helper that returns the
// rows together with the search's counters; the row phase tests skip the random link removal and
// start from boards linked by hand. Since the same seed must give the same rows, draws can also be
// replayed beside the generator to predict what it will choose.
struct Outcome {
  std::optional<std::vector<Row>> rows;
  GeneratorTries tries;
};

// Starts a new random for every call, so outcomes don't depend on earlier ones. The counters are
// filled in even when no rows come back.
Outcome Generate(int side, int minWord, int maxWord, int packWordLength, int seed) {
  lang::Random random(seed);
  Outcome outcome;
  outcome.rows = Generator::GenerateRows(LevelDescriptor(side, WordSizeLimits(minWord, maxWord), 2, 0),
                                         packWordLength, random, outcome.tries);
  return outcome;
}

// Every cell once, consecutive points grid neighbours and linked, lengths within the limits (the pack row
// aside).
void ExpectSoundLayout(const std::vector<Row>& rows, int side, int minWord, int maxWord) {
  std::vector<int> covered(static_cast<std::size_t>(side * side), 0);
  for (const Row& row : rows) {
    if (!row.IsPackWord) {
      EXPECT_GE(row.Length(), minWord);
      EXPECT_LE(row.Length(), maxWord);
    }
    for (std::size_t i = 0; i < row.Points.size(); ++i) {
      const Point* point = row.Points[i];
      // The range has to hold before the cell is used as an index below. A failed assertion leaves
      // just this helper, and the calling test goes on.
      ASSERT_TRUE(point->IndexX >= 0 && point->IndexX < side && point->IndexY >= 0 && point->IndexY < side);
      ++covered[static_cast<std::size_t>(point->IndexY * side + point->IndexX)];
      if (i > 0) {
        const Point* previous = row.Points[i - 1];
        EXPECT_EQ(std::abs(point->IndexX - previous->IndexX) + std::abs(point->IndexY - previous->IndexY), 1);
        EXPECT_TRUE(point->IsConnectedTo(*previous));
      }
    }
    // One link at each end means that the row is cut off from its neighbours. A row of a single
    // cell would have none and fail.
    EXPECT_EQ(row.Points.front()->GetConnectionCount(), 1);
    EXPECT_EQ(row.Points.back()->GetConnectionCount(), 1);
  }
  // A count of 0 is a hole in the cover, 2 an overlap.
  EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));
}

TEST(GeneratorTest, CoversEveryBoardOnceWithPathsOfNeighboursForSidesThreeToTen) {
  const float threshold = Generator::CalculateIdealComplex() * Generator::MinComplexityRestrictionPercent;
  for (int side = 3; side <= 10; ++side) {
    const int maxWord = std::min(side + 2, 12);
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("side " + std::to_string(side) + " seed " + std::to_string(seed * 7919));
      const Outcome outcome = Generate(side, 3, maxWord, 0, seed * 7919);
      ASSERT_TRUE(outcome.rows.has_value());
      ExpectSoundLayout(*outcome.rows, side, 3, maxWord);
      EXPECT_TRUE(std::none_of(outcome.rows->begin(), outcome.rows->end(),
                               [](const Row& r) { return r.IsPackWord; }));
      const GeneratorTries& tries = outcome.tries;
      EXPECT_GE(tries.resultedGeneratorTries, 1);
      EXPECT_LE(tries.resultedGeneratorTries, tries.generatorTries);
      // Recomputing the score from the returned rows shows that the counter belongs to this layout
      // and not to another one tried in the search.
      EXPECT_EQ(tries.levelComplexity, Generator::CalculateComplex(*outcome.rows));
      // The two regular ends of a search: a layout good enough, or the ninth success. For these
      // seeds the limit on attempts is not what stops it.
      EXPECT_TRUE(tries.levelComplexity >= threshold || tries.resultedGeneratorTries == 9);
    }
  }
}

TEST(GeneratorTest, LinkRemovalLeavesOnlyPathsOfTwoOrThreePoints) {
  for (int side = 3; side <= 10; ++side) {
    for (int seed = 1; seed <= 25; ++seed) {
      lang::Random random(seed * 31 + side);
      const auto board = Generator::InitBoardPoints(side);
      Generator::InitBoardPointsConnections(*board);
      // The removal may fail for some draws; such a board promises nothing about its paths and is
      // skipped.
      if (!Generator::RemoveComplexConnections(*board, random)) {
        continue;
      }
      // Starting from every cell also finds one left without links, which would give length 1.
      for (Point* point : board->Points()) {
        const int length = Row::FromPoint(point, board).Length();
        ASSERT_TRUE(length == 2 || length == 3)
            << "side " << side << " seed " << seed << " length " << length;
      }
    }
  }
}

TEST(GeneratorTest, TheBoardPictureMarksEachLinkOnBothOfItsCells) {
  const auto board = Generator::InitBoardPoints(2);
  board->At(0, 0)->ConnectWith(*board->At(1, 0));
  board->At(0, 0)->ConnectWith(*board->At(0, 1));
  board->At(1, 1)->ConnectWith(*board->At(1, 0));
  // A cell takes three characters and two lines. A link to the right puts a dash beside both
  // stars, a link down puts a bar on the upper cell's second line. The lower two cells are not
  // linked, so the space between them stays blank.
  EXPECT_EQ(Generator::ShowBoard(*board), " *--* \n |  | \n *  * \n      \n");
}

TEST(GeneratorTest, TheSameSeedGivesTheSameRowsAndLeavesTheRandomInTheSameState) {
  for (int side : {4, 7, 10}) {
    lang::Random first(99 + side);
    lang::Random second(99 + side);
    GeneratorTries firstTries;
    GeneratorTries secondTries;
    const LevelDescriptor descriptor(side, WordSizeLimits(3, side + 2), 2, 0);
    const auto a = Generator::GenerateRows(descriptor, 0, first, firstTries);
    const auto b = Generator::GenerateRows(descriptor, 0, second, secondTries);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(PathsOf(*a), PathsOf(*b));
    EXPECT_EQ(firstTries.generatorTries, secondTries.generatorTries);
    // The next draw matches just when both searches have consumed the random alike, which matters
    // to callers that go on drawing from it.
    EXPECT_EQ(first.Next(), second.Next());
  }
}

TEST(GeneratorTest, GoldenLayoutsPinTheDrawOrder) {
  // Rows are listed in result order and their cells in path order, so both are pinned. The third
  // counter, the complexity, is left at 0 here and not compared in the loop.
  struct Golden {
    int side, minWord, maxWord, packWordLength, seed;
    std::vector<Path> rows;
    int packRow;  // index of the pack row, -1 for none
    GeneratorTries tries;
  };
  // Adding, dropping or reordering a draw in the generator changes these rows. A failure here
  // means that known seeds now lead to other levels.
  const std::vector<Golden> goldens = {
      {3,
       3,
       5,
       0,
       1464952206,
       {{{0, 1}, {0, 0}, {1, 0}, {2, 0}}, {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}}},
       -1,
       {2, 2, 0}},
      {5,
       3,
       7,
       0,
       42,
       {{{2, 1}, {3, 1}, {3, 0}, {4, 0}, {4, 1}},
        {{2, 3}, {2, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}},
        {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
        {{1, 3}, {1, 4}, {2, 4}, {3, 4}},
        {{4, 4}, {4, 3}, {4, 2}, {3, 2}, {3, 3}}},
       -1,
       {2, 2, 0}},
      {8,
       3,
       10,
       0,
       20240601,
       {{{1, 7}, {0, 7}, {0, 6}, {1, 6}},
        {{7, 3}, {6, 3}, {6, 2}, {5, 2}},
        {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
        {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}},
        {{3, 1}, {3, 2}, {3, 3}, {2, 3}},
        {{4, 2}, {4, 1}, {5, 1}, {6, 1}},
        {{7, 2}, {7, 1}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}},
        {{0, 4}, {0, 3}, {1, 3}, {1, 4}},
        {{6, 4}, {5, 4}, {5, 3}, {4, 3}, {4, 4}},
        {{7, 4}, {7, 5}, {6, 5}, {5, 5}, {4, 5}},
        {{4, 6}, {4, 7}, {5, 7}, {6, 7}},
        {{5, 6}, {6, 6}, {7, 6}, {7, 7}},
        {{0, 5}, {1, 5}, {2, 5}, {2, 6}},
        {{2, 7}, {3, 7}, {3, 6}, {3, 5}, {3, 4}, {2, 4}}},
       -1,
       {1, 1, 0}},
      {6,
       3,
       8,
       7,
       7,
       {{{4, 5}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
        {{3, 0}, {3, 1}, {4, 1}, {4, 0}},
        {{0, 3}, {0, 4}, {0, 5}, {1, 5}},
        {{4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}},
        {{2, 4}, {1, 4}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}},
        {{2, 5}, {3, 5}, {3, 4}, {3, 3}, {2, 3}}},
       0,
       {7, 6, 0}},
  };
  for (const Golden& golden : goldens) {
    SCOPED_TRACE("side " + std::to_string(golden.side) + " seed " + std::to_string(golden.seed));
    const Outcome outcome =
        Generate(golden.side, golden.minWord, golden.maxWord, golden.packWordLength, golden.seed);
    ASSERT_TRUE(outcome.rows.has_value());
    EXPECT_EQ(PathsOf(*outcome.rows), golden.rows);
    for (std::size_t i = 0; i < outcome.rows->size(); ++i) {
      // Compares in both directions: the expected row must carry the flag and the others must not.
      // With -1 no index matches, so no row may be flagged.
      EXPECT_EQ((*outcome.rows)[i].IsPackWord, static_cast<int>(i) == golden.packRow) << "row " << i;
    }
    EXPECT_EQ(outcome.tries.generatorTries, golden.tries.generatorTries);
    EXPECT_EQ(outcome.tries.resultedGeneratorTries, golden.tries.resultedGeneratorTries);
  }
  // The rows are the open four and the five with several turns: 2 x 0.5 + 4 x 5/6 + 1.5 x 1 + 1.5
  // x 0 = 5.8333.
  EXPECT_NEAR(Generate(3, 3, 5, 0, 1464952206).tries.levelComplexity, 5.8333335f, 1e-6f);
}

TEST(GeneratorTest, APackRowHasExactlyThePackLengthEvenBeyondTheLongestWord) {
  for (int seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The pack row takes 8 of the 25 cells although words end at 5; the other 17 must still be
    // split into rows of 3 to 5.
    const Outcome outcome = Generate(5, 3, 5, 8, seed);
    ASSERT_TRUE(outcome.rows.has_value());
    ExpectSoundLayout(*outcome.rows, 5, 3, 5);
    const auto packRows =
        std::count_if(outcome.rows->begin(), outcome.rows->end(), [](const Row& r) { return r.IsPackWord; });
    // Asserted before the search below, whose result is dereferenced without a check.
    ASSERT_EQ(packRows, 1);
    const Row& pack =
        *std::find_if(outcome.rows->begin(), outcome.rows->end(), [](const Row& r) { return r.IsPackWord; });
    EXPECT_EQ(pack.Length(), 8);
  }
}

TEST(GeneratorTest, WithoutAnyLayoutTheSearchGivesUpAfterThreeHundredAndOneAttempts) {
  struct Case {
    const char* why;
    int side, minWord, maxWord, packWordLength;
  };
  // A 3 x 3 board has 9 cells, so neither a pack row nor a shortest word of 10 fits; side 0 has no
  // cells at all.
  for (const Case& c : {Case{"a pack longer than the board", 3, 3, 5, 10},
                        Case{"words longer than the board", 3, 10, 12, 0}, Case{"no board", 0, 3, 5, 0}}) {
    const Outcome outcome = Generate(c.side, c.minWord, c.maxWord, c.packWordLength, 5);
    EXPECT_FALSE(outcome.rows.has_value()) << c.why;
    EXPECT_EQ(outcome.tries.generatorTries, 301) << c.why;
    EXPECT_EQ(outcome.tries.resultedGeneratorTries, 0) << c.why;
    EXPECT_EQ(outcome.tries.levelComplexity, 0.0f) << c.why;
  }
}

TEST(GeneratorTest, LayoutsBelowTheThresholdEndTheSearchAtTheNinthWithTheBestOfThem) {
  // Four-point rows on a 4 x 4 board rarely turn enough to reach the threshold.
  const Outcome outcome = Generate(4, 4, 4, 0, 1);
  ASSERT_TRUE(outcome.rows.has_value());
  EXPECT_EQ(outcome.tries.resultedGeneratorTries, 9);
  // With this seed 45 of the 54 attempts found no layout; they count as attempts but not towards
  // the nine.
  EXPECT_EQ(outcome.tries.generatorTries, 54);
  EXPECT_EQ(outcome.tries.levelComplexity, Generator::CalculateComplex(*outcome.rows));
  EXPECT_FLOAT_EQ(outcome.tries.levelComplexity, 4.625f);
}

TEST(GeneratorTest, OfEqualLayoutsBelowTheThresholdTheFirstIsKept) {
  // Every layout of two-point rows scores 3.5, so the best is the first one that succeeded.
  const Outcome outcome = Generate(4, 2, 2, 0, 1);
  ASSERT_TRUE(outcome.rows.has_value());
  EXPECT_EQ(outcome.tries.resultedGeneratorTries, 9);
  // A two-point row scores fully for ends and dirty and nothing for turns and three: 2 + 1.5 =
  // 3.5.
  EXPECT_FLOAT_EQ(outcome.tries.levelComplexity, 3.5f);

  // Repeats the search's attempts by hand from the same seed. The loop ends, because the search
  // above has already succeeded with these draws.
  lang::Random replay(1);
  std::optional<std::vector<Row>> first;
  while (!first) {
    first = Generator::FillBoard(2, 2, 4, 0, replay);
  }
  // If an equal score replaced the best, the ninth layout would be returned instead of the first.
  EXPECT_EQ(PathsOf(*outcome.rows), PathsOf(*first));
}

TEST(GeneratorRowPhaseTest, RowsOfExactlyTheShortestLengthPassAfterTheJoinsEnd) {
  const std::vector<Path> lines = {
      {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}}};
  struct Case {
    int maxRowSize;
    std::multiset<int> lengths;
  };
  // Three rows of three: a limit of 3 allows no join, 6 allows one and leaves a row of 3 that fits
  // nowhere, 9 allows two.
  for (const Case& c : {Case{3, {3, 3, 3}}, Case{6, {3, 6}}, Case{9, {9}}}) {
    for (int seed = 1; seed <= 5; ++seed) {
      lang::Random random(seed);
      // The joins change links, so every run needs a newly linked board.
      const auto rows = Generator::GenerateRows(LinkedBoard(3, lines), 3, c.maxRowSize, 0, random);
      ASSERT_TRUE(rows.has_value()) << "max " << c.maxRowSize;
      // A multiset, since which lines are joined depends on the seed while the lengths do not.
      std::multiset<int> lengths;
      for (const Row& row : *rows) {
        lengths.insert(row.Length());
      }
      EXPECT_EQ(lengths, c.lengths) << "max " << c.maxRowSize;
      ExpectSoundLayout(*rows, 3, 3, c.maxRowSize);
    }
  }
}

TEST(GeneratorRowPhaseTest, TheMergePartnerIsNeverTheLastOfSeveral) {
  // A = (0,0)-(1,0) can join B = (2,0)-(2,1) or C = (0,1)-(0,2); B and C can join only A; D is too long for
  // any join. The three two-point rows sort as they stand, so the biased draw picks the target, and A's
  // partner must be B, the first of its two.
  const std::vector<Path> paths = {
      {{0, 0}, {1, 0}}, {{2, 0}, {2, 1}}, {{0, 1}, {0, 2}}, {{1, 1}, {1, 2}, {2, 2}}};
  // The joined row moves to the end of the list and runs from the target's free end into the
  // partner. With at most 4 cells, no second join is possible.
  const std::vector<Path> joinedFromA = {
      {{0, 1}, {0, 2}}, {{1, 1}, {1, 2}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}};
  const std::vector<Path> joinedFromB = {
      {{0, 1}, {0, 2}}, {{1, 1}, {1, 2}, {2, 2}}, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}};
  const std::vector<Path> joinedFromC = {
      {{2, 0}, {2, 1}}, {{1, 1}, {1, 2}, {2, 2}}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}};
  std::set<int> targetsSeen;
  for (int seed = 0; seed < 400; ++seed) {
    // Predicts the generator's draw. The tenth power pulls towards 0: rounding gives 1 from a draw
    // of about 0.87 and 2 from about 0.97.
    const int target = lang::Convert::ToInt32(std::pow(lang::Random(seed).NextDouble(), 10.0) * 2.0);
    targetsSeen.insert(target);
    // A new random with the same seed, so that the generator's first draw is the one just
    // predicted.
    lang::Random random(seed);
    const auto rows = Generator::GenerateRows(LinkedBoard(3, paths), 2, 4, 0, random);
    ASSERT_TRUE(rows.has_value());
    const std::vector<Path>& expected = target == 0 ? joinedFromA : target == 1 ? joinedFromB : joinedFromC;
    EXPECT_EQ(PathsOf(*rows), expected) << "seed " << seed << " target " << target;
  }
  // Makes sure that the 400 seeds reached all three targets; otherwise an expectation above might
  // never have been tried.
  EXPECT_EQ(targetsSeen, (std::set<int>{0, 1, 2}));
}

TEST(GeneratorRowPhaseTest, TheMergeOrderNeverRunsOffTheListAndKeepsEveryRow) {
  lang::Random random(2024);
  for (int trial = 0; trial < 2000; ++trial) {
    // Between 17 and 76 rows, with lengths from 2 to 12 below, so equal lengths are frequent.
    const int count = 17 + random.Next(60);
    std::vector<MergeCandidate> order;
    for (int row = 0; row < count; ++row) {
      order.push_back({2 + random.Next(11), row});
    }
    std::vector<MergeCandidate> sorted = order;
    // An index outside the list would surface as an exception here. The order itself is not
    // checked.
    ASSERT_NO_THROW(GeneratorLayout::SortRowsForMerge(sorted)) << "trial " << trial;
    // Sorting back by row number lines the entries up with the untouched copy, so a lost, doubled
    // or altered entry shows at its index.
    std::sort(sorted.begin(), sorted.end(),
              [](const MergeCandidate& a, const MergeCandidate& b) { return a.row < b.row; });
    for (int row = 0; row < count; ++row) {
      EXPECT_EQ(sorted[static_cast<std::size_t>(row)].row, row);
      EXPECT_EQ(sorted[static_cast<std::size_t>(row)].length, order[static_cast<std::size_t>(row)].length);
    }
  }
}

}  // namespace
