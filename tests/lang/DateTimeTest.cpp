// Tests of a calendar date and time in 100-nanosecond ticks since 0001-01-01.
#include "lang/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>

#include "lang/TimeZone.h"

namespace lang {
namespace {

// Checks DateTime as a tick count with a kind attached: splitting into calendar parts and
// rebuilding, arithmetic, Unix time, comparison and zone conversion. Results outside years 1 to
// 9999 throw std::out_of_range, except in zone conversion, which stops at the limits. Most tests
// need no setup, but the system zone test runs in a fixture that changes the TZ variable of the
// whole process and puts it back afterwards.
TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  DateTime min = DateTime::MinValue();
  EXPECT_EQ(min.Year(), 1);
  EXPECT_EQ(min.Month(), 1);
  EXPECT_EQ(min.Day(), 1);
  EXPECT_EQ(min.DayOfWeek(), DayOfWeek::Monday);
  DateTime max = DateTime::MaxValue();
  // 999 milliseconds and 9999 ticks are one tick short of the next second, so this is the last
  // instant of year 9999.
  EXPECT_EQ(max, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
  EXPECT_EQ(max.DayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(max.DayOfYear(), 365);
  EXPECT_EQ(max.Millisecond(), 999);
}

TEST(DateTimeTest, ComponentsAcrossLeapYears) {
  struct Case {
    int year, month, day;
    DayOfWeek weekDay;
    int dayOfYear;
  };
  // The dates sit around the leap day and the year's end. 1 March is day 31 + 28 + 1 = 60 in 1900,
  // which is no leap year, but day 61 in 2000, which is divisible by 400.
  const Case cases[] = {
      {2024, 2, 29, DayOfWeek::Thursday, 60}, {2024, 12, 31, DayOfWeek::Tuesday, 366},
      {2023, 12, 31, DayOfWeek::Sunday, 365}, {2000, 3, 1, DayOfWeek::Wednesday, 61},
      {1900, 3, 1, DayOfWeek::Thursday, 60},  {2100, 12, 31, DayOfWeek::Friday, 365},
      {1600, 12, 31, DayOfWeek::Sunday, 366}, {1970, 1, 1, DayOfWeek::Thursday, 1},
  };
  for (const Case& c : cases) {
    DateTime date(c.year, c.month, c.day, 13, 14, 15, 16);
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.DayOfWeek(), c.weekDay) << c.year;
    EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year;
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 14);
    EXPECT_EQ(date.Second(), 15);
    EXPECT_EQ(date.Millisecond(), 16);
    EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
  }
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  // A single argument is a tick count, not a year, and it may not be negative.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

TEST(DateTimeTest, ComponentsRebuildEveryInstant) {
  std::mt19937_64 engine(11);
  for (int i = 0; i < 20000; ++i) {
    // The modulus is MaxTicks + 1 so that MaxTicks itself can be drawn. The fixed seed makes a
    // failure repeatable.
    int64_t ticks = static_cast<int64_t>(engine() % static_cast<uint64_t>(DateTime::MaxTicks + 1));
    DateTime t(ticks);
    DateTime rebuilt(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    // The constructor takes nothing finer than milliseconds, so the ticks below one millisecond
    // are cut off before comparing.
    ASSERT_EQ(rebuilt.Ticks(), ticks - ticks % TimeSpan::TicksPerMillisecond) << ticks;
  }
}

TEST(DateTimeTest, AddingKeepsTheKindAndClampsMonthEnds) {
  DateTime utc(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  // A day the target month lacks becomes that month's last day: 31 January goes to 29 February in
  // 2024 and to 28 February in 2023.
  EXPECT_EQ(utc.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(utc.AddMonths(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
  // Going back 13 months from January 2024 crosses two year boundaries, so the year drops by two
  // and the month wraps to December.
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 12, 31).AddDays(1), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-0.5), DateTime(2024, 2, 29, 23, 30, 0));
  EXPECT_EQ(utc + TimeSpan(1, 0, 0), DateTime(2024, 1, 31, 11, 0, 0));
  EXPECT_EQ(utc - DateTime(2024, 1, 30), TimeSpan(1, 10, 0, 0));
}

TEST(DateTimeTest, RealAdditionsRoundToTheNearestMillisecond) {
  DateTime start(2024, 1, 1);
  EXPECT_EQ(start.AddSeconds(1.0004) - start, TimeSpan(0, 0, 0, 1, 0));
  EXPECT_EQ(start.AddSeconds(0.0005) - start, TimeSpan(0, 0, 0, 0, 1));
  EXPECT_EQ(start.AddMilliseconds(-0.5) - start, TimeSpan(0, 0, 0, 0, -1));
  EXPECT_EQ(start.AddMinutes(0.00001) - start, TimeSpan(0, 0, 0, 0, 1));
}

TEST(DateTimeTest, LeavingTheCalendarIsOutOfRange) {
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
  // Subtracting the most negative span moves forward, far past the last date, and this must be
  // reported rather than wrap around.
  EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), std::out_of_range);
  // 1e10 days are 8.64e21 ticks, more than 64 bits hold, so the range has to be checked while the
  // amount is still a floating-point number.
  EXPECT_THROW(DateTime::MinValue().AddDays(1e10), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120001), std::out_of_range);
}

TEST(DateTimeTest, UnixCountsFromTheEpochAndRoundDown) {
  DateTime fromMs = DateTime::FromUnixMilliseconds(0);
  EXPECT_EQ(fromMs, DateTime(1970, 1, 1));
  EXPECT_EQ(fromMs.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(DateTime::FromUnixSeconds(5, DateTimeKind::Unspecified).Kind(), DateTimeKind::Unspecified);
  DateTime justBefore = DateTime(1969, 12, 31, 23, 59, 59, 999);
  // One millisecond before the epoch is -0.001 seconds. Rounding down gives -1 second, where plain
  // integer division would give 0 and merge it with the epoch.
  EXPECT_EQ(justBefore.ToUnixMilliseconds(), -1);
  EXPECT_EQ(justBefore.ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 5).ToUnixMilliseconds(), 1700000000005);
  // Second -62135596800 is the start of year 1, so this is one second too early. The next value is
  // the first millisecond of year 10000.
  EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(253402300800000), std::out_of_range);
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
  DateTime utc(2024, 5, 5, 0, 0, 0, DateTimeKind::Utc);
  DateTime local(2024, 5, 5, 0, 0, 0, DateTimeKind::Local);
  // Only the ticks are compared, although these two values name different instants in most zones.
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddTicks(1));
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, KindsConvertThroughTheZone) {
  FixedOffsetTimeZone moscow(TimeSpan(3, 0, 0));
  DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime(moscow);
  EXPECT_EQ(local, DateTime(2024, 1, 1, 3, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // A value that is already Local comes back unchanged: 03:00 must not become 06:00.
  EXPECT_EQ(local.ToLocalTime(moscow), local);
  EXPECT_EQ(local.ToUniversalTime(moscow), utc);
  EXPECT_EQ(local.ToUniversalTime(moscow).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.ToUniversalTime(moscow), utc);
  // Unspecified is read according to the direction: as UTC when going to local time, so 12:00
  // becomes 15:00, and as local when going to UTC, so 12:00 becomes 09:00.
  DateTime unspecified(2024, 1, 1, 12, 0, 0);
  EXPECT_EQ(unspecified.ToLocalTime(moscow), DateTime(2024, 1, 1, 15, 0, 0));
  EXPECT_EQ(unspecified.ToUniversalTime(moscow), DateTime(2024, 1, 1, 9, 0, 0));
  // Three hours earlier would lie before year 1. Conversion clamps to the limit here, where
  // arithmetic would throw.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(moscow), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(moscow), DateTime::MaxValue());
}

// Runs a test under a known daylight-saving rule. TZ belongs to the whole process, so the old
// state is saved before the change and restored after the test, even when an expectation fails.
class SystemZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* tz = std::getenv("TZ"))
      saved_ = tz;
    // A separate flag tells an unset TZ from one set to empty text, since saved_ is empty in both
    // cases.
    hadTz_ = std::getenv("TZ") != nullptr;
    // In this POSIX notation a positive number lies west of Greenwich, so EST5 is UTC-5. Daylight
    // time runs from the second Sunday of March to the first Sunday of November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read the changed variable again; TearDown needs the same call after
    // restoring it.
    tzset();
  }
  void TearDown() override {
    if (hadTz_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadTz_ = false;
};

TEST_F(SystemZoneTest, FollowsTheSystemRulesIncludingDaylightSaving) {
  const TimeZone& zone = SystemTimeZone::Instance();
  EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 1, 15, 12, 0, 0).Ticks()), TimeSpan(-5, 0, 0));
  EXPECT_EQ(zone.OffsetAtUtc(DateTime(2024, 7, 15, 12, 0, 0).Ticks()), TimeSpan(-4, 0, 0));
  // The argument here is clock time in the zone, not UTC. Midday in July is far from either
  // changeover, so the answer is unambiguous.
  EXPECT_EQ(zone.OffsetAtLocal(DateTime(2024, 7, 15, 12, 0, 0).Ticks()), TimeSpan(-4, 0, 0));
  DateTime summer(2024, 7, 15, 8, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(summer.ToLocalTime(zone), DateTime(2024, 7, 15, 4, 0, 0));
  EXPECT_EQ(summer.ToLocalTime(zone).ToUniversalTime(zone), summer);
}

}  // namespace
}  // namespace lang
