// Tests of Rounding.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "lang/Cast.h"
#include "lang/Convert.h"
#include "lang/Math.h"

namespace lang {
namespace {

// NaN compares unequal even to itself, so the tests below check it through isnan, a thrown error
// or an integer result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Only exact ties go to the even side: 2.5 becomes 2, but 2.5000001 becomes 3 and 2.4999999 stays
// 2.
TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int32_t expected;
  };
  for (Case c : {Case{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {2.4999999, 2},
                 {2.5000001, 3},
                 {-2.6, -3},
                 {7.0, 7}}) {
    EXPECT_EQ(Convert::ToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(Math::Round(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(Convert::ToInt32(2.5f), 2);
  EXPECT_EQ(Math::Round(2.5f), 2.0f);
  EXPECT_EQ(Math::Round(-3.5f), -4.0f);
  // This is 2^52 + 1, where doubles have no fractions left. Rounding by adding 0.5 and flooring
  // would give the even number above it.
  EXPECT_EQ(Convert::ToInt64(4503599627370497.0), 4503599627370497);
  EXPECT_EQ(Convert::ToInt64(-0.5), 0);
}

TEST(RoundingTest, RoundKeepsSignAndSpecialValues) {
  // The sign bit is read directly because -0.0 equals 0.0 in a comparison.
  EXPECT_TRUE(std::signbit(Math::Round(-0.4)));
  EXPECT_TRUE(std::isnan(Math::Round(kNaN)));
  EXPECT_EQ(Math::Round(kInf), kInf);
  EXPECT_EQ(Math::Round(1e300), 1e300);
}

// The range is checked after rounding. 2147483647.5 is a tie that goes up to the even 2147483648
// and overflows, while -2147483648.5 goes to the even -2147483648 and still fits.
TEST(RoundingTest, ConversionsOutsideTheRangeOverflow) {
  EXPECT_EQ(Convert::ToInt32(2147483647.4), INT_MAX);
  EXPECT_EQ(Convert::ToInt32(-2147483648.5), INT_MIN);
  EXPECT_THROW(Convert::ToInt32(2147483647.5), std::overflow_error);
  EXPECT_THROW(Convert::ToInt32(-2147483648.6), std::overflow_error);
  EXPECT_THROW(Convert::ToInt32(kNaN), std::overflow_error);
  EXPECT_THROW(Convert::ToInt64(9.3e18), std::overflow_error);
  EXPECT_THROW(Convert::ToInt64(kNaN), std::overflow_error);
}

// Truncation comes before the range check, so 2147483647.9 still fits. INT_MIN is therefore
// ambiguous as a result: it is both a legitimate value and the answer for NaN, infinity and
// anything out of range.
TEST(RoundingTest, CastsTruncateAndGiveTheMinimumWhenUndefined) {
  EXPECT_EQ(Cast::ToInt32(2.9), 2);
  EXPECT_EQ(Cast::ToInt32(-2.9), -2);
  EXPECT_EQ(Cast::ToInt32(-2147483648.9), INT_MIN);
  EXPECT_EQ(Cast::ToInt32(2147483647.9), INT_MAX);
  EXPECT_EQ(Cast::ToInt32(2147483648.0), INT_MIN);
  EXPECT_EQ(Cast::ToInt32(kNaN), INT_MIN);
  EXPECT_EQ(Cast::ToInt32(-kInf), INT_MIN);
  EXPECT_EQ(Cast::ToInt64(-9.5), -9);
  EXPECT_EQ(Cast::ToInt64(1e19), INT64_MIN);
  EXPECT_EQ(Cast::ToInt64(kNaN), INT64_MIN);
}

}  // namespace
}  // namespace lang
