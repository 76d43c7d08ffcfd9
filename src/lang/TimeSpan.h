// A signed length of time in 100-nanosecond ticks, with the platform's components, factories and texts.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace lang {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // std::out_of_range when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Rounded to the nearest millisecond, halves away from zero, as the platform does; std::invalid_argument
  // for NaN, std::overflow_error when out of range.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components truncate toward zero and carry the span's sign.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  // Clamped to the whole milliseconds that fit, as the platform does.
  double TotalMilliseconds() const;

  // std::overflow_error for the minimum value, which has no positive counterpart.
  TimeSpan Duration() const;
  TimeSpan operator-() const;
  // std::overflow_error when the result does not fit.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  // "c" (also "t", "T"), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"), or a custom
  // pattern of d, h, m, s, f, F with literals quoted or escaped ("hh\:mm\:ss"); custom patterns show no
  // sign. std::invalid_argument for anything else, as the platform rejects it.
  std::string ToString(std::string_view format) const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace lang
