// Date helpers of the player data and the install identity: the game day with its 03:00 boundary and the
// time stamps counted from fixed epochs.
#pragma once

#include <cstdint>
#include <string>

#include "lang/DateTime.h"

class DateHelper {
 public:
  // Whole days from 1970-01-01 00:00 to the local time now minus 3 hours: the game day turns at 03:00.
  static int BorderedDayNumberFrom1970();
  // Whole milliseconds from 2010-01-01 00:00 to the local time now, both as local wall times; negative when
  // the device clock is set before 2010.
  static std::int64_t MillisFrom2010();
  // The date of UTC now plus 3 hours as "yyyy/MM/dd".
  static std::string DayUTCMoscow();
  // 1970-01-01 00:00 plus `timestamp` milliseconds.
  static lang::DateTime UTCFromTimestamp(std::int64_t timestamp);
};
