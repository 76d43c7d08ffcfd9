// Minutes-and-seconds splits with the platform's rounding.
#include "shell/TimeUtils.h"

#include <cmath>

#include "lang/Cast.h"
#include "lang/Format.h"
#include "lang/Math.h"

std::string TimeUtils::ToString(float seconds) {
  const TimeHolder time = ToTimeHolder(seconds);
  return lang::Format("{0:00}:{1:00}", time.Minutes, time.Seconds);
}

std::string TimeUtils::ToSecondsString(float seconds) {
  return std::to_string(ToTimeHolder(seconds).Seconds);
}

TimeUtils::TimeHolder TimeUtils::ToTimeHolder(float seconds) {
  TimeHolder time;
  time.Minutes = lang::Cast::ToInt32(std::floor(seconds / 60.0F));
  // The remainder can round up to a full 60: 119.7 gives 1 minute and 59.7 seconds, which rounds
  // to 60 and is carried below into 2:00.
  time.Seconds = lang::Cast::ToInt32(lang::Math::Round(std::fmod(seconds, 60.0F)));
  if (time.Seconds == 60) {
    time.Seconds = 0;
    ++time.Minutes;
  }
  return time;
}

std::int64_t TimeUtils::ToMillis(float seconds) {
  // A float holds whole numbers exactly up to 16,777,216, so beyond about 4.6 hours the result may
  // be off by some milliseconds.
  const float millis = seconds * 1000.0F;
  return lang::Cast::ToInt64(millis);
}
