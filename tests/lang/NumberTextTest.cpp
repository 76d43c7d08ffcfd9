// Tests of invariant number text: what the platform writes for numbers and what its invariant parsers accept.
#include "lang/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace lang {
namespace {

// Checks the culture-independent text of numbers in both directions. ToString writes the shortest
// digits that read back to the same value, or follows a standard specifier or a custom pattern,
// and throws std::invalid_argument for a format the type does not support. The TryParse functions
// return an empty optional for text they refuse. Random bit patterns tie the two directions
// together for real numbers.
TEST(NumberTextTest, RealsUseTheShortestRoundTripForm) {
  struct Case {
    double value;
    const char* text;
  };
  // Size alone does not decide on an exponent. 1e15 has one significant digit and gets one, while
  // 12345678901234568 is larger but needs all its seventeen digits and is written plainly. On the
  // small side 0.0001 stays plain and 1.5E-05 does not. Negative zero keeps its sign.
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1E+21"},
      {1.5e-5, "1.5E-05"},
      {0.0001, "0.0001"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {12345678901234567.0, "12345678901234568"},
      {-60.0, "-60"},
      {0.0, "0"},
      {-0.0, "-0"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {5e-324, "5E-324"},
      {0.0005, "0.0005"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
}

// Floats must not be widened first: 0.1f as a double would be written 0.10000000149011612. The
// exponent also starts earlier, at 1E+07, though 12345678 stays plain because all its digits are
// significant.
TEST(NumberTextTest, FloatsUseTheirOwnShortestForm) {
  EXPECT_EQ(NumberText::ToString(0.1f), "0.1");
  EXPECT_EQ(NumberText::ToString(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(NumberText::ToString(1234567.0f), "1234567");
  EXPECT_EQ(NumberText::ToString(12345678.0f), "12345678");
  EXPECT_EQ(NumberText::ToString(1e7f), "1E+07");
  EXPECT_EQ(NumberText::ToString(2.5e-5f), "2.5E-05");
}

TEST(NumberTextTest, RealTextsReadBackToTheSameValue) {
  std::mt19937_64 engine(3);
  for (int i = 0; i < 2000; ++i) {
    uint64_t bits = engine();
    // Random bits reach the whole range of exponents, which evenly drawn values would not. NaN is
    // skipped since it never equals itself, and infinities have their own cases above.
    double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value))
      continue;
    auto parsed = NumberText::TryParseDouble(NumberText::ToString(value));
    ASSERT_TRUE(parsed.has_value()) << NumberText::ToString(value);
    ASSERT_EQ(*parsed, value) << NumberText::ToString(value);
    // Many doubles are too large for a float and become infinity, which is skipped. Those too
    // small become zero and are still tested.
    float single = static_cast<float>(value);
    if (!std::isfinite(single))
      continue;
    auto parsedSingle = NumberText::TryParseSingle(NumberText::ToString(single));
    ASSERT_TRUE(parsedSingle.has_value());
    ASSERT_EQ(*parsedSingle, single) << NumberText::ToString(single);
  }
}

TEST(NumberTextTest, IntegerFormats) {
  EXPECT_EQ(NumberText::ToString(-42), "-42");
  EXPECT_EQ(NumberText::ToString(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(NumberText::ToString(UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(NumberText::ToString(1000, ""), "1000");
  EXPECT_EQ(NumberText::ToString(1, "D6"), "000001");
  // The precision counts digits only, so the sign comes on top of the four. It is a minimum, and
  // longer numbers are not cut.
  EXPECT_EQ(NumberText::ToString(-12, "D4"), "-0012");
  EXPECT_EQ(NumberText::ToString(1234567, "D6"), "1234567");
  EXPECT_EQ(NumberText::ToString(255, "X2"), "FF");
  // The case of the specifier sets the case of the hex digits.
  EXPECT_EQ(NumberText::ToString(10, "x"), "a");
  EXPECT_EQ(NumberText::ToString(7, "X2"), "07");
  EXPECT_EQ(NumberText::ToString(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(NumberText::ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  // The width of the type matters here too: 200 in one byte is C8, with no sign extension.
  EXPECT_EQ(NumberText::ToString(uint8_t{200}, "X"), "C8");
}

TEST(NumberTextTest, CustomPatterns) {
  EXPECT_EQ(NumberText::ToString(5, "00"), "05");
  EXPECT_EQ(NumberText::ToString(123, "00"), "123");
  EXPECT_EQ(NumberText::ToString(-5, "00"), "-05");
  // A # writes no insignificant zero, so zero itself leaves nothing at all.
  EXPECT_EQ(NumberText::ToString(0, "#"), "");
  // Digits fill the places from the right: 4 takes the last one, and the first takes everything
  // left over, 123.
  EXPECT_EQ(NumberText::ToString(1234, "0-0"), "123-4");
  // Quotes and the backslash turn pattern characters into plain text, so only the 0 is a digit
  // place.
  EXPECT_EQ(NumberText::ToString(7, "'#'0\\%"), "#7%");
  EXPECT_EQ(NumberText::ToString(1.5, "0.00"), "1.50");
  EXPECT_EQ(NumberText::ToString(2.345, "0.##"), "2.35");
  EXPECT_EQ(NumberText::ToString(1.0, "0.##"), "1");
  // Halves round away from zero: 0.5 gives 1 and 2.5 gives 3, where rounding to even would give 0
  // and 2.
  EXPECT_EQ(NumberText::ToString(0.5, "0"), "1");
  // Rounding at the second decimal carries through the nines and adds a digit before the point.
  EXPECT_EQ(NumberText::ToString(9.996, "0.00"), "10.00");
  // Without a digit place before the point, no leading zero is written.
  EXPECT_EQ(NumberText::ToString(0.25, ".00"), ".25");
  EXPECT_EQ(NumberText::ToString(2.5f, "00"), "03");
}

TEST(NumberTextTest, UnsupportedFormatsAreRejected) {
  // D and X apply to integers only, so a real number is refused rather than truncated.
  EXPECT_THROW(NumberText::ToString(1.5, "D2"), std::invalid_argument);
  EXPECT_THROW(NumberText::ToString(1.5, "X"), std::invalid_argument);
  EXPECT_THROW(NumberText::ToString(15, "N2"), std::invalid_argument);
  EXPECT_EQ(NumberText::ToString(1.5, "R"), "1.5");
}

TEST(NumberTextTest, IntegerParsingFollowsTheInvariantRules) {
  EXPECT_EQ(NumberText::TryParseInt32("42"), 42);
  EXPECT_EQ(NumberText::TryParseInt32("  -17\t\n"), -17);
  EXPECT_EQ(NumberText::TryParseInt32("+0007"), 7);
  EXPECT_EQ(NumberText::TryParseInt32("2147483647"), INT_MAX);
  EXPECT_EQ(NumberText::TryParseInt32("-2147483648"), INT_MIN);
  EXPECT_EQ(NumberText::TryParseInt64("-9223372036854775808"), INT64_MIN);
  // The limits are exact: one past either end of the range fails instead of wrapping. Group commas
  // and a decimal point are refused as well, even in 1.0.
  for (const char* bad : {"", " ", "-", "+-1", "2147483648", "-2147483649", "12a", "1 2", "1.0", "0x10",
                          "99999999999999999999", "1,000"}) {
    EXPECT_FALSE(NumberText::TryParseInt32(bad).has_value()) << bad;
  }
  EXPECT_FALSE(NumberText::TryParseInt64("9223372036854775808").has_value());
}

TEST(NumberTextTest, RealParsingFollowsTheInvariantRules) {
  EXPECT_EQ(NumberText::TryParseDouble("0.0005"), 0.0005);
  EXPECT_EQ(NumberText::TryParseDouble(" -1.5E-05 "), -1.5e-5);
  EXPECT_EQ(NumberText::TryParseDouble("1,234.5"), 1234.5);
  // The comma is a group separator, not a decimal point, and group sizes are not checked, so "0,5"
  // reads as 5.
  EXPECT_EQ(NumberText::TryParseDouble("0,5"), 5.0);
  EXPECT_EQ(NumberText::TryParseDouble(".5"), 0.5);
  EXPECT_EQ(NumberText::TryParseDouble("5."), 5.0);
  EXPECT_EQ(NumberText::TryParseDouble("+3e2"), 300.0);
  // Numbers outside the range of the type are not failures: too large gives infinity with the sign
  // kept, too small gives zero.
  EXPECT_EQ(NumberText::TryParseDouble("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberText::TryParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberText::TryParseDouble("1e-400"), 0.0);
  EXPECT_EQ(NumberText::TryParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(*NumberText::TryParseDouble("NaN")));
  EXPECT_EQ(NumberText::TryParseSingle("0.1"), 0.1f);
  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the limit is that of the
  // target type.
  EXPECT_EQ(NumberText::TryParseSingle("1e39"), std::numeric_limits<float>::infinity());
  // A comma needs a digit before it and may not follow the point. Hexadecimal and suffixed C++
  // literals are refused too.
  for (const char* bad :
       {"", ".", ",5", "1.0,5", "1e", "1e+", "1.2.3", "--1", "1 e5", "abc", "0x1p3", "1f"}) {
    EXPECT_FALSE(NumberText::TryParseDouble(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace lang
