// Tests of DateTimeFormat.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "lang/DateTime.h"
#include "lang/TimeZone.h"

namespace lang {
namespace {

// Checks the text DateTime::ToString writes for standard letters and custom patterns, and what
// TryParseExact and TryParse read back. A fixed-offset zone is passed in where a Local value needs
// an offset, so those results do not depend on the zone of the machine. A pattern that is not
// supported throws std::invalid_argument, while text that does not fit gives an empty optional.
// DateTime equality ignores the kind, so Kind() is compared separately where it matters.
const FixedOffsetTimeZone kIndia(TimeSpan(5, 30, 0));
// Both parts carry the minus sign because the parts are summed: -3 and +30 would give -02:30.
const FixedOffsetTimeZone kNewfoundland(TimeSpan(-3, -30, 0));
const FixedOffsetTimeZone kUtc(TimeSpan(0));

// 123 milliseconds plus 4567 ticks make the fraction 1234567, seven different digits, so a lost or
// swapped digit shows.
DateTime Sample(DateTimeKind kind) {
  return DateTime(2024, 3, 5, 7, 8, 9, 123, kind).AddTicks(4567);
}

TEST(DateTimeFormatTest, StandardForms) {
  DateTime utc = Sample(DateTimeKind::Utc);
  EXPECT_EQ(utc.ToString(), "03/05/2024 07:08:09");
  EXPECT_EQ(utc.ToString("G"), "03/05/2024 07:08:09");
  EXPECT_EQ(utc.ToString("d"), "03/05/2024");
  EXPECT_EQ(utc.ToString("o"), "2024-03-05T07:08:09.1234567Z");
  EXPECT_EQ(Sample(DateTimeKind::Unspecified).ToString("O"), "2024-03-05T07:08:09.1234567");
  // The kind decides the suffix of the round-trip form: Z for Utc, nothing for Unspecified, the
  // zone's offset for Local.
  EXPECT_EQ(Sample(DateTimeKind::Local).ToString("o", kIndia), "2024-03-05T07:08:09.1234567+05:30");
  EXPECT_EQ(Sample(DateTimeKind::Local).ToString("o", kNewfoundland), "2024-03-05T07:08:09.1234567-03:30");
  // The "u" form appends Z without converting: a shift from kIndia to UTC would have written
  // 01:38:09.
  EXPECT_EQ(Sample(DateTimeKind::Local).ToString("u", kIndia), "2024-03-05 07:08:09Z");
  EXPECT_EQ(utc.ToString("s"), "2024-03-05T07:08:09");
  EXPECT_EQ(utc.ToString("t"), "07:08");
  EXPECT_EQ(utc.ToString("T"), "07:08:09");
}

TEST(DateTimeFormatTest, CustomPatterns) {
  DateTime date(2024, 3, 5, 0, 8, 9, DateTimeKind::Utc);
  EXPECT_EQ(date.ToString("dd/MM/yyyy"), "05/03/2024");
  EXPECT_EQ(date.ToString("yy-MM-dd"), "24-03-05");
  EXPECT_EQ(date.ToString("d.M.y"), "5.3.24");
  // Hour 0 is written as 12 on the twelve-hour clock.
  EXPECT_EQ(date.ToString("h:mm tt"), "12:08 AM");
  EXPECT_EQ(date.AddHours(13).ToString("%h t"), "1 P");
  // With a zero fraction, F drops its digits and also the point before them.
  EXPECT_EQ(date.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"), "2024-03-05T00:08:09Z");
  EXPECT_EQ(date.AddMilliseconds(500).ToString("ss.FFF"), "09.5");
  EXPECT_EQ(date.AddMilliseconds(20).ToString("ss.fff"), "09.020");
  EXPECT_EQ(date.ToString("'at' HH\\h"), "at 00h");
  EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy"), "0005");
  for (const char* bad : {"MMM", "dddd", "x", "fffffffff", "'open", "zz", "HH\\"}) {
    EXPECT_THROW(date.ToString(bad), std::invalid_argument) << bad;
  }
}

TEST(DateTimeFormatTest, ExactParsingNeedsTheWholeForm) {
  EXPECT_EQ(DateTime::TryParseExact("05/03/2024", "dd/MM/yyyy"), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParseExact("5.3.24", "d.M.yy"), DateTime(2024, 3, 5));
  // Two-digit years fall into two centuries: 24 reads as 2024, but 99 as 1999.
  EXPECT_EQ(DateTime::TryParseExact("1/1/99", "d/M/yy"), DateTime(1999, 1, 1));
  // Date parts missing from the pattern default to 1 January of year 1, and 12 PM stays hour 12.
  EXPECT_EQ(DateTime::TryParseExact("12:08 PM", "hh:mm tt"), DateTime(1, 1, 1, 12, 8, 0));
  // 31/02/2024 has the right shape but no such day exists, and outer spaces are not trimmed.
  for (const char* bad : {"5/03/2024", "05/03/24", "31/02/2024", " 05/03/2024", "05/03/2024 ", "05-03-2024",
                          "", "05/03/20245"}) {
    EXPECT_FALSE(DateTime::TryParseExact(bad, "dd/MM/yyyy").has_value()) << bad;
  }
  EXPECT_THROW(DateTime::TryParseExact("Mar", "MMM"), std::invalid_argument);
}

TEST(DateTimeFormatTest, RoundTripFormKeepsTicksAndKind) {
  for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified, DateTimeKind::Local}) {
    DateTime value = Sample(kind);
    // Writing and reading must use the same zone, or the Local value would come back with shifted
    // ticks.
    std::optional<DateTime> parsed = DateTime::TryParseExact(value.ToString("o", kIndia), "o", kIndia);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Ticks(), value.Ticks());
    EXPECT_EQ(parsed->Kind(), kind);
  }
}

TEST(DateTimeFormatTest, GeneralParsingReadsWhatIsWritten) {
  DateTime value(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(DateTime::TryParse(value.ToString()), value);
  // The slash form puts the month first, so this is 5 March.
  EXPECT_EQ(DateTime::TryParse("3/5/2024 7:08"), DateTime(2024, 3, 5, 7, 8, 0));
  EXPECT_EQ(DateTime::TryParse(" 3/5/2024 "), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("2024-03-05"), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("2024-03-05 07:08"), DateTime(2024, 3, 5, 7, 8, 0));
  std::optional<DateTime> utc = DateTime::TryParse("2024-03-05 07:08:09Z");
  ASSERT_TRUE(utc.has_value());
  EXPECT_EQ(*utc, value);
  EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::TryParse("2024-03-05T07:08:09.5"), value.AddMilliseconds(500));
  // 07:08:09 at +03:00 is 04:08:09 in UTC, which kUtc leaves unchanged, yet the kind is Local.
  std::optional<DateTime> offset = DateTime::TryParse("2024-03-05T07:08:09+03:00", kUtc);
  ASSERT_TRUE(offset.has_value());
  EXPECT_EQ(*offset, DateTime(2024, 3, 5, 4, 8, 9));
  EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
  // 07:08:09 at -01:00 is 08:08:09 in UTC, and adding 5:30 gives 13:38:09.
  EXPECT_EQ(DateTime::TryParse("2024-03-05T07:08:09-01:00", kIndia), DateTime(2024, 3, 5, 13, 38, 9));
  for (const char* bad :
       {"", "hello", "2024-13-01", "2024-03-05T25:00", "2024-03-05T07:08:09+3", "3/5/24", "2024-02-30"}) {
    EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace lang
