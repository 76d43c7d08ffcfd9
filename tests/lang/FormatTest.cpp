// Tests of the platform's composite format: "{index[,alignment][:format]}" items filled from typed arguments.
#include "lang/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace lang {
namespace {

// Checks how Format fills the numbered items of a pattern from typed arguments, handing the text
// after the colon to the formatter of the argument's own type. Items may repeat or come in any
// order, and alignment pads the finished text. Malformed patterns, missing arguments and
// specifiers the type does not support throw std::invalid_argument.
TEST(FormatTest, FillsItemsWithTheirSpecifiers) {
  EXPECT_EQ(Format("{0}_{1:D6}", "ru", 1), "ru_000001");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}:{3:00}", 1, 0, 5, 59), "01:00:05:59");
  EXPECT_EQ(Format("{0:D4}/{1:D2}/{2:D2}", 2026, 12, 8), "2026/12/08");
  EXPECT_EQ(Format("#{0:X2}{1:X2}{2:X2}", 255, 142, 38), "#FF8E26");
  EXPECT_EQ(Format("{0}{1:00}:{2:00}", "+", 5, 30), "+05:30");
  EXPECT_EQ(Format("{1}-{0}-{1}", 'a', u"ё"), "ё-a-ё");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1, 1.5e-5f, INT64_MIN), "0.1 1.5E-05 -9223372036854775808");
  // Negative numbers show their two's complement at the width of the argument's type: 8 digits for
  // int, 16 for int64_t.
  EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");
  EXPECT_EQ(Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("{0}", std::string("text")), "text");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, DatesAndSpansUseTheirOwnFormats) {
  DateTime date(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc);
  EXPECT_EQ(Format("{0:yy-MM-dd} {0:u}", date), "24-03-05 2024-03-05 07:08:09Z");
  EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
  EXPECT_EQ(Format("{0:hh\\:mm}", TimeSpan(1, 2, 3)), "01:02");
}

TEST(FormatTest, BracesEscapeAndAlignmentPads) {
  EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(Format("}}{{"), "}{");
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
  // The specifier is applied first, giving 07, which is then padded to four.
  EXPECT_EQ(Format("[{0, 4:00}]", 7), "[  07]");
  // Width counts characters, not UTF-8 bytes: these two letters take four bytes but still get one
  // space.
  EXPECT_EQ(Format("[{0,3}]", "ёж"), "[ ёж]");
  EXPECT_EQ(Format("[{0 }]", 1), "[1]");
}

TEST(FormatTest, BadFormatsAreRejected) {
  // With one argument, index 1 is already too high. A space is refused before the index, though
  // allowed after it.
  for (const char* bad :
       {"{1}", "{0", "{", "}", "{x}", "{ 0}", "{0,}", "{0:{}", "{-1}", "{0,a}", "a}b", "{1000000}"}) {
    EXPECT_THROW(Format(bad, 5), std::invalid_argument) << bad;
  }
  EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
  EXPECT_THROW(Format("{0:hh:mm}", TimeSpan(1, 0, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace lang
