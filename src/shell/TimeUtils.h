// Seconds as minutes and seconds for the game screen, the hint cooldowns and the daily game, and seconds as
// milliseconds.
#pragma once

#include <cstdint>
#include <string>

class TimeUtils {
 public:
  struct TimeHolder {
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    friend bool operator==(const TimeHolder&, const TimeHolder&) = default;
  };

  // "mm:ss", each part at least two digits: whole minutes, then the remaining seconds rounded half to even,
  // a rounded 60 carrying into the minutes (75.5 gives "01:16", 59.5 gives "01:00").
  static std::string ToString(float seconds);
  // The seconds part of ToString without a leading zero ("16" for 75.5, "0" for 59.5).
  static std::string ToSecondsString(float seconds);
  // The minutes and seconds of ToString.
  static TimeHolder ToTimeHolder(float seconds);
  // seconds × 1000 in single precision, truncated toward zero.
  static std::int64_t ToMillis(float seconds);
};
