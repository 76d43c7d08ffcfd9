// The board search run ahead on a worker thread: handed over only for its own inputs, and then exactly what
// the caller would have computed itself, random state included.
#include "GameLogic/RowsAhead.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameLogic/Generator.h"

namespace {

using Paths = std::vector<std::pair<bool, std::vector<std::pair<int, int>>>>;

// Compares a search handed over by RowsAhead with Generator::GenerateRows run inline from the same
// seed, then checks when a hand-over must be refused. Rows point into the board of their own
// search, so two results can't be compared directly; they are first turned into pack-word flags
// and cell coordinates in path order. A missing result gives the same empty list as a result
// without rows, which is why the first test also compares has_value.
Paths PathsOf(const std::optional<std::vector<Row>>& rows) {
  Paths paths;
  for (const Row& row : rows.value_or(std::vector<Row>{})) {
    std::vector<std::pair<int, int>> cells;
    for (const Point* point : row.Points) {
      cells.emplace_back(point->IndexX, point->IndexY);
    }
    paths.emplace_back(row.IsPackWord, cells);
  }
  return paths;
}

TEST(RowsAheadTest, AHandedOverSearchIsTheOneTheCallerWouldRun) {
  struct Case {
    int side, minWord, maxWord, packWordLength, seed;
  };
  // In the last case the 25 cells can't be split into words of 9 to 12 letters, as two cover at
  // most 24 and three need at least 27, so it exercises a search that finds no layout.
  for (const Case& c : {Case{3, 3, 5, 0, 11}, Case{7, 3, 9, 0, 12}, Case{10, 3, 12, 10, 13},
                        Case{12, 4, 12, 0, 14}, Case{5, 9, 12, 0, 15}}) {
    const LevelDescriptor descriptor(c.side, WordSizeLimits(c.minWord, c.maxWord), 2, 0);
    lang::Random inlineRandom(c.seed);
    GeneratorTries inlineTries;
    const auto expected = Generator::GenerateRows(descriptor, c.packWordLength, inlineRandom, inlineTries);

    RowsAhead::Start(descriptor, c.packWordLength, lang::Random(c.seed));
    lang::Random random(c.seed);
    GeneratorTries tries;
    // Two optionals are nested here: the outer one tells whether a search was handed over, the
    // inner one whether that search found a layout. A failed search is therefore still handed
    // over.
    const auto handed = RowsAhead::Take(descriptor, c.packWordLength, random, tries);
    ASSERT_TRUE(handed.has_value()) << "side " << c.side;
    EXPECT_EQ(PathsOf(*handed), PathsOf(expected)) << "side " << c.side;
    EXPECT_EQ(handed->has_value(), expected.has_value()) << "side " << c.side;
    EXPECT_EQ(tries.generatorTries, inlineTries.generatorTries);
    EXPECT_EQ(tries.resultedGeneratorTries, inlineTries.resultedGeneratorTries);
    EXPECT_EQ(tries.levelComplexity, inlineTries.levelComplexity);
    EXPECT_TRUE(random == inlineRandom) << "the caller's random goes on as after its own search";
  }
}

TEST(RowsAheadTest, ASearchIsHandedOverOnlyForItsOwnInputsAndOnlyOnce) {
  const LevelDescriptor descriptor(6, WordSizeLimits(3, 8), 2, 0);
  GeneratorTries tries;
  lang::Random random(5);
  // This relies on no search being left pending; the test above takes each search that it starts.
  EXPECT_FALSE(RowsAhead::Take(descriptor, 0, random, tries).has_value()) << "nothing started";

  struct Other {
    LevelDescriptor descriptor;
    int packWordLength;
    int seed;
  };
  // Each entry differs from the started search (side 6, words of 3 to 8, no pack word, seed 5) in
  // a single input: seed, side, longest word, shortest word or pack word length.
  for (const Other& other :
       {Other{descriptor, 0, 6}, Other{LevelDescriptor(7, WordSizeLimits(3, 8), 2, 0), 0, 5},
        Other{LevelDescriptor(6, WordSizeLimits(3, 9), 2, 0), 0, 5},
        Other{LevelDescriptor(6, WordSizeLimits(4, 8), 2, 0), 0, 5}, Other{descriptor, 6, 5}}) {
    // Started anew for each entry, since the refusal below uses up the pending search.
    RowsAhead::Start(descriptor, 0, lang::Random(5));
    lang::Random asked(other.seed);
    const lang::Random before = asked;
    EXPECT_FALSE(RowsAhead::Take(other.descriptor, other.packWordLength, asked, tries).has_value());
    EXPECT_TRUE(asked == before) << "a refused search leaves the caller's random alone";
    // These are the matching inputs, so this Take can fail only because the refusal before it
    // dropped the search.
    lang::Random own(5);
    EXPECT_FALSE(RowsAhead::Take(descriptor, 0, own, tries).has_value()) << "a refused search is dropped";
  }

  RowsAhead::Start(descriptor, 0, lang::Random(5));
  lang::Random first(5);
  EXPECT_TRUE(RowsAhead::Take(descriptor, 0, first, tries).has_value());
  // A fresh generator with the original seed is needed, as the first one was moved on by the
  // hand-over; a refusal now shows that the search is gone, not that the states differ.
  lang::Random second(5);
  EXPECT_FALSE(RowsAhead::Take(descriptor, 0, second, tries).has_value()) << "handed over once";
}

}  // namespace
