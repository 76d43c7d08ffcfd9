// A calendar date and time in 100-nanosecond ticks since 0001-01-01, with the platform's kinds, arithmetic
// and invariant texts.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/TimeSpan.h"

namespace lang {

class TimeZone;

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  // 0001-01-01 00:00, unspecified kind.
  constexpr DateTime() = default;
  // std::out_of_range outside 0 to MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // 1970-01-01 plus the count; std::out_of_range when the result is outside the calendar.
  static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
  // The same ticks with another kind; no conversion.
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  // std::out_of_range for a month outside 1 to 12 or a year outside 1 to 9999.
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  lang::DayOfWeek DayOfWeek() const;
  // 1 to 366.
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  // Whole seconds or milliseconds since 1970-01-01 of this wall time, whatever its kind (rounded down).
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;
  // File times: 100 ns ticks since 1601-01-01 00:00 UTC, this value's ticks taken as UTC. std::out_of_range
  // before 1601 and for a file time beyond the calendar.
  int64_t ToFileTimeUtc() const;
  static DateTime FromFileTimeUtc(int64_t fileTime);

  // Each keeps the kind and throws std::out_of_range when the result leaves the calendar. The real-valued
  // ones round to the nearest millisecond, halves away from zero, as the platform does.
  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the length of the target month (31 January + 1 month is 28 or 29 February).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime operator-(TimeSpan value) const;
  // The kinds are ignored, as the platform does.
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  // Comparisons look at the ticks alone, not at the kinds.
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // UTC stays; local and unspecified are taken as local wall times of the zone. Clamped to the calendar.
  DateTime ToUniversalTime(const TimeZone& zone) const;
  // Local stays; UTC and unspecified are taken as UTC. Clamped to the calendar.
  DateTime ToLocalTime(const TimeZone& zone) const;

  // The invariant general form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Standard "d", "G", "o" (round trip, "O" too), "s", "t", "T", "u", or a custom pattern of y, M, d, H,
  // h, m, s, f, F, t, K, ':', '/' and quoted or escaped literals. "K" writes "Z" for UTC, the zone's
  // offset for local and nothing for unspecified. Month and day names are not supported:
  // std::invalid_argument, as for a bad pattern.
  std::string ToString(std::string_view format, const TimeZone& zone) const;
  // With the system zone for the offsets of local times.
  std::string ToString(std::string_view format) const;

  // The text exactly in a custom pattern of the tokens above: "dd" needs two digits, "d" one or two,
  // "F" digits are optional and so is the '.' before them. "Z" reads as UTC; an offset is converted to a
  // local time of the zone; without either the kind is unspecified.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               const TimeZone& zone);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
  // What this class writes: ISO 8601 ("2024-03-05T07:08:09.1234567Z", a space instead of the 'T', with or
  // without seconds, fraction and zone), and the invariant "M/d/yyyy H:mm:ss" with optional time or
  // seconds; white space around the text is ignored.
  static std::optional<DateTime> TryParse(std::string_view text, const TimeZone& zone);
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
  };
  DateParts Parts() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace lang
