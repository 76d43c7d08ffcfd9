// Tests of RandomHolder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ComposeFixture.h"
#include "GameLogic/RandomHolder/GridTemplateRandomHolder.h"
#include "GameLogic/RandomHolder/RandomFilterUtil.h"
#include "GameLogic/RandomHolder/WordsRandomHolder.h"

namespace {

using namespace RandomHolder;

// Pins how the board and words holders get their seeds, and how the words holder derives one
// generator per word length from its seed. Literal seeds fix the derivation itself, while the
// other tests rebuild a lang::Random from a known seed and expect the same next number. The words
// store is filled before a WordsRandomHolder is built, because its generators follow the shortest
// and longest length in the store.
class RandomHolderTest : public composetest::ComposeFixture {};

TEST_F(RandomHolderTest, TheBoardSeedFollowsPackLevelAndShapeAndAnExplicitSeedIsTakenAsItIs) {
  EXPECT_EQ(GridTemplateRandomHolder("ru_000001", 0, LevelDescriptor(3, {3, 5}, 2, 0)).Seed(), 1464952206);
  EXPECT_EQ(GridTemplateRandomHolder("ru_000001", 13, LevelDescriptor(6, {3, 8}, 2, 0)).Seed(), 1306212297);
  EXPECT_EQ(GridTemplateRandomHolder("ru_000001", 13, LevelDescriptor(6, {3, 8}, 5, 999)).Seed(), 1306212297)
      << "grade and salt do not change the board";

  // The first argument is the board seed and the second the words seed, so the 7 here plays no
  // part in the board.
  GridTemplateRandomHolder pinned("ru_000001", 0, ExplicitLevelDescriptor(1052629000, 7, 3, {3, 5}, 0, 2, 0));
  EXPECT_EQ(pinned.Seed(), 1052629000) << "a filtered value is used when it is given explicitly";
  EXPECT_EQ(pinned.NonFilterRandom().Next(), lang::Random(1052629000).Next());
}

TEST_F(RandomHolderTest, FilteredSeedsAreSkipped) {
  lang::Random probe(42);
  // A braced list is evaluated left to right, so this holds the first and second draw in that
  // order, and the next call gives the third.
  const std::vector<int32_t> firstTwo = {probe.Next(), probe.Next()};
  const int32_t third = probe.Next();
  lang::Random base(42);
  // base repeats the draws of probe: the first two are in the list and are passed over, so the
  // third is returned.
  EXPECT_EQ(RandomFilterUtil::NextNonFilteredSeed(base, firstTwo), third);
  EXPECT_EQ(GridTemplateRandomFilter::Filter.size(), 1u);
  EXPECT_EQ(WordsRandomFilter::Filter.size(), 7u);
}

TEST_F(RandomHolderTest, TheWordsSeedFollowsSaltPackLevelAndGradeAndAnExplicitSeedIsTakenAsItIs) {
  UseGameWords(SyntheticWords(3, 6, 5));
  const LevelDescriptor plain(3, {3, 5}, 2, 0);
  EXPECT_EQ(WordsRandomHolder("ru_000001", 0, 2, 0, plain).Seed(), 1357562153);
  EXPECT_EQ(WordsRandomHolder("ru_000004", 13, 2, -950, plain).Seed(), 1475150943);
  // Pack, level and grade match the first case above, which gives 1357562153, so only the explicit
  // words seed can explain the different result.
  EXPECT_EQ(
      WordsRandomHolder("ru_000001", 0, 2, 0, ExplicitLevelDescriptor(1, 1991356450, 3, {3, 5}, 0, 2, 0))
          .Seed(),
      1991356450);
}

TEST_F(RandomHolderTest, EachLengthHasItsOwnGeneratorDrawnShortestFirst) {
  const LevelDescriptor descriptor(5, {3, 7}, 2, 0);
  auto firstDraws = [&](int shortest, int longest) {
    UseGameWords(SyntheticWords(shortest, longest, 3));
    WordsRandomHolder holder("ru_000002", 5, 2, 0, descriptor);
    // Each length takes one number of this master as its seed, in ascending order: with lengths 3
    // to 6, length 3 gets the first number and length 6 the fourth.
    lang::Random master(holder.Seed());
    std::vector<int32_t> draws;
    for (int length = shortest; length <= longest; ++length) {
      EXPECT_EQ(holder.GetRandomForWordLength(length).Next(), lang::Random(master.Next()).Next()) << length;
      draws.push_back(holder.GetRandomForWordLength(length).Next());
    }
    EXPECT_THROW(holder.GetRandomForWordLength(longest + 1), std::out_of_range);
    EXPECT_THROW(holder.GetRandomForWordLength(shortest - 1), std::out_of_range);
    return draws;
  };
  const std::vector<int32_t> short3 = firstDraws(3, 6);
  const std::vector<int32_t> long3 = firstDraws(3, 12);
  // The longer store yields ten draws, for lengths 3 to 12; the first four belong to lengths 3 to
  // 6, the whole of the shorter store.
  EXPECT_EQ(std::vector<int32_t>(long3.begin(), long3.begin() + 4), short3)
      << "a longer store adds generators without changing the others";
  // Both values belong to length 4: it takes the master's first number when the store starts at 4,
  // but the second when the store starts at 3.
  EXPECT_NE(firstDraws(4, 7).front(), short3[1]) << "the shortest length decides which seed each length gets";
}

TEST_F(RandomHolderTest, TheRandomHolderGivesAFreshGeneratorOnEveryCall) {
  RandomWordsRandomHolder holder;
  std::vector<int32_t> draws;
  for (int i = 0; i < 5; ++i) {
    draws.push_back(holder.GetRandomForWordLength(4).Next());
  }
  // std::unique drops only adjacent duplicates, so the draws are sorted first; an unchanged end
  // means that all five differ.
  std::sort(draws.begin(), draws.end());
  EXPECT_EQ(std::unique(draws.begin(), draws.end()), draws.end());
}

}  // namespace
