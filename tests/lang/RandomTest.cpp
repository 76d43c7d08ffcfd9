// Tests of the exact subtractive seeded generator that levels are reproduced from.
#include "lang/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace lang {
namespace {

// One instance is drawn from repeatedly, so the second and third values pin the state after each
// draw as well as the seeding.
TEST(RandomTest, SeededSequencesMatchThePlatform) {
  Random zero(0);
  EXPECT_EQ(zero.Next(), 1559595546);
  EXPECT_EQ(zero.Next(), 1755192844);
  EXPECT_EQ(zero.Next(), 1649316166);
  EXPECT_EQ(Random(42).Next(), 1434747710);
}

TEST(RandomTest, NegativeSeedsActAsTheirMagnitudeAndIntMinAsIntMax) {
  Random negative(-42), positive(42);
  // INT_MIN has no positive counterpart in 32 bits, so its magnitude cannot be formed and INT_MAX
  // stands in for it.
  Random smallest(INT_MIN), largest(INT_MAX);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(negative.Next(), positive.Next());
    ASSERT_EQ(smallest.Next(), largest.Next());
  }
}

TEST(RandomTest, ExtremeSeedsStayInRange) {
  for (int32_t seed : {INT_MAX, INT_MIN, 161803398, 161803399, -1}) {
    Random random(seed);
    for (int i = 0; i < 1000; ++i) {
      int32_t draw = random.Next();
      ASSERT_GE(draw, 0);
      ASSERT_LT(draw, INT_MAX);
    }
  }
}

// A bounded draw is the sample, 1559595546 / 2147483647 or about 0.726, times the width of the
// range, truncated and added to the minimum. Next(100) gives 72, and Next(-50, 50) gives 72 - 50 =
// 22. An empty range such as 5 to 5 is allowed and gives its minimum.
TEST(RandomTest, BoundedDrawsScaleTheSample) {
  EXPECT_EQ(Random(0).Next(100), 72);
  EXPECT_DOUBLE_EQ(Random(0).NextDouble(), 1559595546.0 / 2147483647.0);
  EXPECT_EQ(Random(0).Next(-50, 50), 22);
  EXPECT_EQ(Random(0).Next(5, 5), 5);
}

TEST(RandomTest, ZeroMaxGivesZeroAndStillConsumesADraw) {
  Random random(0);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(), 1755192844);
}

TEST(RandomTest, RangesWiderThanInt32TakeTwoDraws) {
  Random random(0);
  // First draw 1559595546 is negated because the second (1755192844) is even.
  EXPECT_EQ(random.Next(INT_MIN, INT_MAX), -1559595548);
  // This is the third value of seed 0, so the wide range took exactly two draws.
  EXPECT_EQ(random.Next(), 1649316166);
}

TEST(RandomTest, InvalidBoundsAreOutOfRange) {
  Random random(1);
  EXPECT_THROW(random.Next(-1), std::out_of_range);
  EXPECT_THROW(random.Next(5, 4), std::out_of_range);
}

TEST(RandomTest, UnseededGeneratorsDrawInRange) {
  Random random;
  for (int i = 0; i < 100; ++i) {
    int32_t draw = random.Next(10, 20);
    ASSERT_GE(draw, 10);
    ASSERT_LT(draw, 20);
  }
}

}  // namespace
}  // namespace lang
