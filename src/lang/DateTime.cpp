// Calendar arithmetic of DateTime in the platform's proleptic Gregorian scheme.
#include "lang/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "lang/TimeZone.h"

namespace lang {
namespace {

// Represents a moment as a count of ticks since 0001-01-01 and derives the calendar fields from it
// by division. The constructors check dates and times and turn them into ticks, while Parts goes
// the other way. Unix and file times are the same count measured from another epoch. Arithmetic
// tests its limits before adding or subtracting, whereas the zone conversions clamp their result
// to the valid range.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
// A century loses one leap day and each fourth century regains it, giving 36,524 and 146,097 days.
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
constexpr int64_t kMaxMilliseconds = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;
// Days before each month, closed by the year's total, so days[m] - days[m - 1] is the length of
// month m, December included.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void OutOfRange(const char* what) {
  throw std::out_of_range(what);
}

int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    OutOfRange("DateTime: year, month or day out of range");
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1])
    OutOfRange("DateTime: year, month or day out of range");
  int64_t y = year - 1;
  // Counts the whole days before the date, with the leap days of the y finished years. For
  // 2000-03-01, y is 1999: 729,635 + 499 - 19 + 4 + 60 = 730,179.
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    OutOfRange("DateTime: hour, minute, second or millisecond out of range");
  }
  return int64_t{hour} * TimeSpan::TicksPerHour + int64_t{minute} * TimeSpan::TicksPerMinute +
         int64_t{second} * TimeSpan::TicksPerSecond + int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

int64_t Clamp(int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  // C++ division truncates toward zero, so a negative remainder needs one step down: -15 by 10
  // gives -1, then -2. The divisor must be positive.
  return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    OutOfRange("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Checked before the multiplication below, which could otherwise overflow.
  if (seconds < kMin || seconds > kMax)
    OutOfRange("DateTime: Unix seconds out of range");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
  constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  if (milliseconds < kMin || milliseconds > kMax)
    OutOfRange("DateTime: Unix milliseconds out of range");
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, kind);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12)
    OutOfRange("DateTime::DaysInMonth: month out of range");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999)
    OutOfRange("DateTime::IsLeapYear: year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

DateTime::DateParts DateTime::Parts() const {
  int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle, n = 146,096, divides to 4, but it still belongs to the
  // fourth century, number 3.
  if (y100 == 4)
    y100 = 3;
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  // Likewise, the last day of a leap year is day 1,460 of its four-year group and would open a
  // fifth year.
  if (y1 == 4)
    y1 = 3;
  n -= y1 * kDaysPerYear;
  // The fourth year of a group is leap unless the group closes a century other than the fourth.
  // 1900 gives y4 = 24 with y100 = 2, so it is common; 2000 gives y100 = 3, so it is leap.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 never guesses a month too late, since months have at most 31 days; the loop
  // then moves forward. In a common year n = 59 starts at month 2 and ends at 3, which is March 1.
  int month = (n >> 5) + 1;
  while (n >= days[month])
    ++month;
  return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

int DateTime::Year() const {
  return Parts().year;
}
int DateTime::Month() const {
  return Parts().month;
}
int DateTime::Day() const {
  return Parts().day;
}
int DateTime::DayOfYear() const {
  return Parts().dayOfYear;
}

lang::DayOfWeek DateTime::DayOfWeek() const {
  // Day 0 was a Monday, so adding 1 puts Sunday at 0.
  return static_cast<lang::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

int64_t DateTime::ToUnixSeconds() const {
  // Flooring keeps moments before 1970 in the right second: half a second before the epoch gives
  // -1, not 0.
  return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
  return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

namespace {
// The ticks of 1601-01-01 00:00.
constexpr int64_t kFileTimeEpochTicks = 504911232000000000;
}  // namespace

int64_t DateTime::ToFileTimeUtc() const {
  if (ticks_ < kFileTimeEpochTicks)
    OutOfRange("DateTime: no file time before 1601");
  return ticks_ - kFileTimeEpochTicks;
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
  if (fileTime < 0 || fileTime > MaxTicks - kFileTimeEpochTicks)
    OutOfRange("DateTime: file time out of range");
  return DateTime(kFileTimeEpochTicks + fileTime, DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(int64_t value) const {
  // Compares against the room left on each side, because forming the sum first could overflow.
  if (value > MaxTicks - ticks_ || value < -ticks_)
    OutOfRange("DateTime: the result is out of range");
  return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::operator-(TimeSpan value) const {
  // The value is not negated and passed to AddTicks, as the smallest 64-bit number has no positive
  // counterpart.
  if (value.Ticks() > ticks_ || value.Ticks() < ticks_ - MaxTicks)
    OutOfRange("DateTime: the result is out of range");
  return DateTime(ticks_ - value.Ticks(), kind_);
}

namespace {

int64_t RoundedMilliseconds(double value, double millisecondsPerUnit) {
  // Adding a half with the value's sign makes the later truncation round halves away from zero:
  // 1.5 becomes 2 and -1.5 becomes -2.
  double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected before
  // the cast.
  if (!(milliseconds > -static_cast<double>(kMaxMilliseconds) &&
        milliseconds < static_cast<double>(kMaxMilliseconds))) {
    OutOfRange("DateTime: the added value is out of range");
  }
  return static_cast<int64_t>(milliseconds);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(RoundedMilliseconds(value, 1.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(RoundedMilliseconds(value, 1000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(RoundedMilliseconds(value, 60000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(RoundedMilliseconds(value, 3600000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(RoundedMilliseconds(value, 86400000.0) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000)
    OutOfRange("DateTime::AddMonths: months out of range");
  DateParts p = Parts();
  int i = p.month - 1 + months;
  int year = p.year;
  int month = 0;
  if (i >= 0) {
    month = i % 12 + 1;
    year += i / 12;
  } else {
    // Negative offsets need their own formula because % keeps the sign. January minus one month
    // has i = -1, giving month 12 and year - 1; i = -12 gives month 1 and also year - 1.
    month = 12 + (i + 1) % 12;
    year += (i - 11) / 12;
  }
  if (year < 1 || year > 9999)
    OutOfRange("DateTime::AddMonths: the result is out of range");
  // The day is cut to the target month's length, so January 31 plus one month is the last day of
  // February.
  int day = p.day < DaysInMonth(year, month) ? p.day : DaysInMonth(year, month);
  return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000)
    OutOfRange("DateTime::AddYears: years out of range");
  // The limit of 10,000 years matches the 120,000 months AddMonths accepts. February 29 falls back
  // to 28 in a common year.
  return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Utc)
    return *this;
  // Any kind other than Utc is read as local time here; clamping covers offsets that would cross
  // either end of the range.
  return DateTime(Clamp(ticks_ - zone.OffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Local)
    return *this;
  // Here any kind other than Local is read as UTC.
  return DateTime(Clamp(ticks_ + zone.OffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

}  // namespace lang
