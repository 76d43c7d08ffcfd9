// Tests of a signed length of time in 100-nanosecond ticks.
#include "lang/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

namespace lang {
namespace {

TEST(TimeSpanTest, ComponentsTruncateAndCarryTheSign) {
  TimeSpan span(1, 2, 3, 4, 5);
  // The count of milliseconds, 93784005, still fits an int. The LL on the last factor makes the
  // final product 64-bit, since 937840050000 ticks would not fit.
  EXPECT_EQ(span.Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * 10000LL);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  // Each component carries the sign by itself, so the parts of a negative span add up to the span
  // again.
  TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Milliseconds(), -5);
  EXPECT_EQ(negative.Duration(), span);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
  // Compared exactly, this pins the total to a product with the reciprocal, not a division that
  // could round differently.
  EXPECT_EQ(TimeSpan(1).TotalSeconds(), 1.0 * (1.0 / 10000000));
  // Dividing the largest tick count by 10000 would leave a fraction of about 0.58, but at this
  // extreme the total is the whole number.
  EXPECT_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
}

// Halves go away from zero here, unlike the even rule of Convert: 2.5 ms becomes 3, and half a
// millisecond becomes 1 or -1 by its sign.
TEST(TimeSpanTest, RealFactoriesRoundToTheNearestMillisecond) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan(0, 0, 0, 1, 0));
  EXPECT_EQ(TimeSpan::FromSeconds(0.0005), TimeSpan(0, 0, 0, 0, 1));
  EXPECT_EQ(TimeSpan::FromSeconds(-0.0005), TimeSpan(0, 0, 0, 0, -1));
  EXPECT_EQ(TimeSpan::FromMilliseconds(2.5), TimeSpan(0, 0, 0, 0, 3));
  EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
  EXPECT_EQ(TimeSpan::FromHours(-2), TimeSpan(-2, 0, 0));
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromTicks(7).Ticks(), 7);
}

TEST(TimeSpanTest, OutOfRangeValuesFail) {
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e10), std::overflow_error);
  // Components too large for the constructor raise out_of_range, whereas arithmetic and the real
  // factories raise overflow_error.
  EXPECT_THROW(TimeSpan(INT_MAX, INT_MAX, INT_MAX, 0), std::out_of_range);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
  // The negative range reaches one tick further than the positive, so MinValue has no opposite,
  // and Duration fails on it for the same reason.
  EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
  EXPECT_EQ(TimeSpan::MaxValue() - TimeSpan(1), TimeSpan(INT64_MAX - 1));
}

// The constant form leaves out zero days and a zero fraction, but writes all seven digits once
// there is a fraction. "g" trims the fraction to "3.5", while "G" writes days and seven digits
// even when they are zero.
TEST(TimeSpanTest, ConstantAndGeneralTexts) {
  EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
  EXPECT_EQ(TimeSpan(0, 0, -1).ToString(), "-00:00:01");
  EXPECT_EQ(TimeSpan::MaxValue().ToString("c"), "10675199.02:48:05.4775807");
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
  EXPECT_EQ(TimeSpan(1, 1, 2, 3, 500).ToString("g"), "1:1:02:03.5");
  EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString("g"), "1:02:03");
  EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString("G"), "0:01:02:03.0000000");
}

TEST(TimeSpanTest, CustomPatternsNeedEscapedLiterals) {
  TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
  // Custom patterns write no sign, so a span and its negative give the same text.
  EXPECT_EQ((-span).ToString("hh\\:mm\\:ss"), "02:03:04");
  EXPECT_EQ(span.ToString("d\\.hh':'mm"), "1.02:03");
  // The percent sign marks a lone specifier, so %h writes 2 without a leading zero.
  EXPECT_EQ(span.ToString("dd\\ %h"), "01 2");
  EXPECT_EQ(span.ToString("ss\\.fff"), "04.500");
  EXPECT_EQ(span.ToString("ss\\.FFF"), "04.5");
  // F drops trailing zeros, so a zero fraction writes nothing at all.
  EXPECT_EQ(TimeSpan(0, 0, 4).ToString("ssFFF"), "04");
  // In order: unescaped colons, too many h, an unknown letter, more than seven fraction digits, an
  // unclosed quote and a trailing backslash.
  for (const char* bad : {"hh:mm:ss", "hhh", "x", "ffffffff", "'open", "mm\\"}) {
    EXPECT_THROW(span.ToString(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace lang
